// A message for whoever runs the course when it cannot go on: in the course's
// own language, Japanese, for the teacher or pupil in front of it, and in
// English for whoever looks after the machine and reads its logs.
#pragma once
#include <string>

namespace plat {

struct Notice {
    std::string japanese;
    std::string english;
    // As a message box shows it: the Japanese, the English beneath, a blank
    // line between.
    std::string both() const { return trimmed(japanese) + "\n\n" + trimmed(english); }

private:
    static std::string trimmed(std::string text) {
        while (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
};

}  // namespace plat
