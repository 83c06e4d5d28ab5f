// The CP932 tables convert every text as the C library's own converter does
// (the one the course's texts were first converted by), so that the Linux and
// Windows builds, which share the tables, convert alike: every character,
// every code point and malformed texts of both kinds, each way.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <random>
#include <string>

#include "engine/platform/cp932.h"

namespace {

// The C library's conversion, with the course's rules for what it cannot
// convert: `bad` is written and the character or sequence at fault skipped.
template <class Skip>
std::string library_convert(const char* to, const char* from, std::string_view in, std::string_view bad, Skip skip) {
    const iconv_t cd = iconv_open(to, from);
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string out;
    char buf[256];
    size_t pos = 0;
    while (pos < in.size()) {
        char* inp = const_cast<char*>(in.data() + pos);
        size_t inleft = in.size() - pos;
        char* outp = buf;
        size_t outleft = sizeof buf;
        const size_t r = iconv(cd, &inp, &inleft, &outp, &outleft);
        const int err = errno;
        out.append(buf, static_cast<size_t>(outp - buf));
        pos = in.size() - inleft;
        if (r == static_cast<size_t>(-1) && err != E2BIG) {
            out.append(bad);
            pos += skip(pos);
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

size_t utf8_len(unsigned char b) {
    return b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
}

std::string library_to_cp932(std::string_view utf8) {
    return library_convert("CP932", "UTF-8", utf8, "?", [&](size_t pos) {
        return std::min(utf8_len(static_cast<unsigned char>(utf8[pos])), utf8.size() - pos);
    });
}

std::string library_to_utf8(const Str& sj) {
    return library_convert("UTF-8", "CP932", sj, "\xEF\xBF\xBD",
                           [&](size_t pos) { return static_cast<size_t>(plat::sj_char_len(sj, pos)); });
}

std::string utf8_of(unsigned cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

TEST(Cp932Tables, ReadEveryCodeAsTheLibraryDoes) {
    // Each byte alone and each pair, between letters: a fault must not take
    // its neighbours with it.
    for (unsigned first = 0; first < 0x100; ++first)
        for (unsigned second = 0; second < (plat::sj_is_lead(static_cast<unsigned char>(first)) ? 0x100u : 1u);
             ++second) {
            Str text = "a";
            text += static_cast<char>(first);
            if (second || plat::sj_is_lead(static_cast<unsigned char>(first))) text += static_cast<char>(second);
            text += "b";
            ASSERT_EQ(plat::cp932_to_utf8(text), library_to_utf8(text)) << std::hex << first << " " << second;
        }
    EXPECT_EQ(plat::cp932_to_utf8("a\x81"), library_to_utf8("a\x81"));  // a lead byte at the end
}

TEST(Cp932Tables, WriteEveryCodePointAsTheLibraryDoes) {
    for (unsigned cp = 0; cp < 0x110000; ++cp) {
        if (cp >= 0xD800 && cp < 0xE000) continue;
        const std::string text = "a" + utf8_of(cp) + "b";
        ASSERT_EQ(plat::utf8_to_cp932(text), library_to_cp932(text)) << std::hex << cp;
    }
}

TEST(Cp932Tables, MalformedTextsAsTheLibraryDoes) {
    const std::string cases[] = {
        "\xC0\x80",  "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80",
        "\x80x",     "\xE3\x81",     "\xE3\x81x",    "\xE3x\x81",        "\xF0\x9F\x98",
        "\xFF\xFEx", "\xC3",         "\xEF\xBF\xBE", "\xE3\x81\x82\xE3",
    };
    for (const std::string& c : cases) {
        EXPECT_EQ(plat::utf8_to_cp932(c), library_to_cp932(c)) << c;
        EXPECT_EQ(plat::cp932_to_utf8(c), library_to_utf8(c)) << c;
    }
    // Texts of random bytes, mostly from the ranges that make characters.
    std::mt19937 random(932);
    std::uniform_int_distribution<int> length(1, 12), byte(0, 255), kind(0, 3);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            const int k = kind(random);
            text += static_cast<char>(k == 0   ? 0x80 + byte(random) % 0x40
                                      : k == 1 ? 0xE0 + byte(random) % 0x20
                                               : byte(random));
        }
        ASSERT_EQ(plat::utf8_to_cp932(text), library_to_cp932(text)) << i;
        ASSERT_EQ(plat::cp932_to_utf8(text), library_to_utf8(text)) << i;
    }
}

}  // namespace
