# Sourced by the tests that read a Windows Installer package (msitools):
#   table MSI TABLE       the table's rows, tab-separated, without its three
#                         header lines, in UTF-8 (msiinfo converts from the
#                         package's code page)
#   property MSI NAME     a row of the Property table: its value
table() {
  msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4
}
property() {
  table "$1" Property | awk -F '\t' -v name="$2" '$1 == name { print $2 }'
}
