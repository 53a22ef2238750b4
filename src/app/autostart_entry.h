// The text of the login entry, a Desktop Entry file whose Exec and TryExec
// name the launcher, and its check. The launcher's path is written as the
// Desktop Entry rules say: quoted in Exec ('"', '`', '$' and '\' behind a
// backslash), then escaped as a string value (a backslash doubled, a tab
// \t, a line break \n, a carriage return \r). What no desktop could start
// is refused rather than written: a path that is not UTF-8 (key files are
// UTF-8), one with another control character (none may stand in a value),
// and one with a '%': the rules write it "%%", but GLib's desktops look the
// program up before they expand it and find no "%%" folder.
#pragma once

#include <string>

// The entry for the launcher at `launcher` (an absolute path); empty, with
// `why` saying which character stands in the way, when the path cannot be
// written in one.
std::string AutostartEntryText(const std::string& launcher, std::string* why = nullptr);

// Reads `text` back as a desktop reads it, with the checks of
// desktop-file-validate that such an entry can meet: a [Desktop Entry]
// group first, each line UTF-8 with no control character, "Key=value"
// lines with no key twice, Type=Application, a Name; then TryExec and
// Exec, unescaped and unquoted, must each name exactly `launcher`. Empty
// when all hold, else what is wrong.
std::string AutostartEntryProblem(const std::string& text, const std::string& launcher);
