// gw_make_man: writes the manual page gullwake(6) from the command line's own tables, so the
// page lists exactly the options, environment and exit status that --help shows. Run at build
// time.
//   gw_make_man OUT.6
#include <cstdio>
#include <fstream>
#include <string>

#include "Options.h"

namespace {
// Text as roff reads it: backslashes and hyphens escaped, continuation lines joined, and no
// line that starts with a control character.
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Each character is mapped alone, so an escape's own backslash is never escaped again:
        // "a-b\c" becomes "a\-b\ec".
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else if (c == '\n') out += ' ';
        else out += c;
    }
    // Newlines are already spaces here, so the result is a single line and only its first
    // character can be read as a control character. The zero-width \& in front hides it without
    // printing anything.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

// Raw roff that does not pass through Roff(), so hyphens and backslashes are escaped by hand. It
// must keep the @VERSION@ mark: main replaces it, and std::string::replace throws if find returns
// npos.
const char* const kHead = R"(.TH GULLWAKE 6 2027-01-05 "gullwake @VERSION@" "Games"
.SH NAME
gullwake \- naval action game: sail, fight pirates, capture islands
.SH SYNOPSIS
.B gullwake
.RI [ options ]
.SH DESCRIPTION
.B gullwake
is a single-player naval action game.
You command a sailing ship on a large sea dotted with islands: steer with the on-screen stick,
the keyboard or a gamepad, fire broadside cannons at pirates, island towers and sea monsters,
capture islands and defend them, loot sunk ships, trade at island markets, fish and upgrade your
ship.
Progress is stored after every change, so quitting never loses anything.
.PP
Without options the game opens its window and plays.
The options below run it headless, for a number of frames or seconds, or from a script of JSON
commands, which is how its tests drive it.
.SH OPTIONS
Values follow the option as a separate argument or after an equals sign:
.B \-\-frames 5
and
.B \-\-frames=5
are the same.
Options are taken by their whole names only.
)";

const char* const kFiles = R"(.SH FILES
.TP
.I ~/.local/share/gullwake/player.db
the player's stored progress (in
.I $XDG_DATA_HOME/gullwake
when that is set); a damaged file is moved aside as
.I player.db.corrupt\-<time>
and a fresh store starts
.TP
.I ~/.local/share/gullwake/analytics.jsonl
the game's own record of screens and events; nothing leaves the machine
.TP
.I /usr/share/games/gullwake/data
the game's data: islands, factions, ships, prices and texts
)";
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gw_make_man OUT.6\n");
        return 2;
    }
    std::string head = kHead;
    std::string version = gw::VersionText();
    // Keeps what follows the first space: "name 1.2\n" gives "1.2" once the newline is dropped.
    // With no space, npos + 1 wraps to 0 and the whole text stays.
    version = version.substr(version.find(' ') + 1);
    if (!version.empty() && version.back() == '\n') version.pop_back();
    head.replace(head.find("@VERSION@"), 9, version);

    std::string page = head;
    for (const gw::OptionEntry& s : gw::OptionTable()) {
        // .BI alternates bold and italic between its arguments, so the value is quoted to stay one
        // argument with its leading space: frames with value N gives .BI \-\-frames " N". .TP
        // takes this line as the tag and the help below as its body.
        page += ".TP\n" + std::string(s.value.empty() ? ".B" : ".BI") + " \\-\\-" + Roff(s.name) +
                (s.value.empty() ? "" : " \" " + Roff(s.value) + "\"") + "\n";
        page += Roff(s.help) + "\n";
    }
    page += ".SH ENVIRONMENT\n";
    for (const gw::HelpEntry& e : gw::EnvironmentTable()) page += ".TP\n.B " + Roff(e.name) + "\n" + Roff(e.text) + "\n";
    page += ".SH EXIT STATUS\n";
    for (const gw::HelpEntry& e : gw::ExitStatusTable()) page += ".TP\n.B " + Roff(e.name) + "\n" + Roff(e.text) + "\n";
    page += kFiles;

    std::ofstream out(argv[1], std::ios::binary);
    out << page;
    // A failed open also ends here, as the stream keeps its error state. Flushing now brings out
    // write errors that the destructor would swallow after a status of 0.
    if (!out.flush()) {
        std::fprintf(stderr, "gw_make_man: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
