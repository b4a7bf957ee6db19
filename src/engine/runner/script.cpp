/*
 * Turns the text of a test script into a list of typed steps, and steps and numbers back into text
 * for messages. Control runs from the loader to the parser, which cuts the text into lines and
 * hands each non-blank, non-comment line to a reader that the command's branch consumes from left
 * to right. Helpers throw a line fault without knowing where they are; the line loop adds the
 * file, line number and command and rethrows it as a ScriptError. Parsing and printing share the
 * number and quoting rules, so what is printed can be read back as script.
 */
#include "engine/runner/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <locale>
#include <sstream>

#include "engine/runner/script_path.h"
#include "engine/services/bounded_file.h"

namespace lootline::engine {
namespace {

// A fault in one line; ParseScript adds the file, the line number and the command.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Just space and tab separate words. Line ends are cut off by ParseScript before a reader sees the
// line.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads the arguments of one line from left to right. A word is bare (up to the next blank)
// or quoted; a text is the rest of the line, bare or quoted.
class LineReader {
public:
    // Holds a view, not a copy, so the script's text must outlive the reader.
    explicit LineReader(std::string_view line) : rest_(line) {}

    // Also moves past leading blanks. Word and Text rely on that: after a false result `rest_` is
    // not empty and its first character is not a blank.
    bool AtEnd() {
        SkipBlanks();
        return rest_.empty();
    }

    // The rest of the line is exactly this bare word.
    bool RestIs(std::string_view word) {
        // Consumes no more than leading blanks, even on a match, so the caller can still read the
        // same words with Text. The comparison is with the raw characters: a quoted "absent" does
        // not equal the bare word absent.
        SkipBlanks();
        std::string_view rest = rest_;
        while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
        return rest == word;
    }

    // `what` names the argument for the message when the line ends too early. A quoted word may
    // hold blanks or be empty; a bare one has at least one character, and its backslashes stand
    // for themselves.
    std::string Word(std::string_view what) {
        if (AtEnd()) throw LineError("missing " + std::string(what));
        if (rest_.front() == '"') return Quoted();
        std::size_t end = 0;
        while (end < rest_.size() && !IsBlank(rest_[end])) ++end;
        std::string word(rest_.substr(0, end));
        rest_.remove_prefix(end);
        return word;
    }

    // NOTE: a bare text keeps its inner blanks and loses those at its ends; quoting keeps them.
    std::string Text(std::string_view what) {
        if (AtEnd()) throw LineError("missing " + std::string(what));
        if (rest_.front() == '"') {
            std::string text = Quoted();
            // A quoted text must end the line: `"a" b` fails with "unexpected 'b' after the
            // closing quote" instead of dropping the b.
            End("the closing quote");
            return text;
        }
        // The loop needs no test for 0, because AtEnd has left a first character that is not a
        // blank.
        std::size_t end = rest_.size();
        while (IsBlank(rest_[end - 1])) --end;
        std::string text(rest_.substr(0, end));
        rest_ = {};
        return text;
    }

    // Called after a command's last argument, so that surplus words become an error and are not
    // silently ignored.
    void End(std::string_view after) {
        if (!AtEnd()) throw LineError("unexpected '" + std::string(rest_) + "' after " + std::string(after));
    }

private:
    void SkipBlanks() {
        while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
    }

    // Expects `rest_` to start with the opening quote, hence the scan from 1. `rest_` moves on
    // just when the closing quote is found; the other ways out throw.
    std::string Quoted() {
        std::string out;
        for (std::size_t i = 1; i < rest_.size(); ++i) {
            const char c = rest_[i];
            if (c == '"') {
                rest_.remove_prefix(i + 1);
                // Without this check `"a"b` would be read as two words, a and b, though no blank
                // parts them.
                if (!rest_.empty() && !IsBlank(rest_.front()))
                    throw LineError("a closing quote must be followed by a blank or the end of the line");
                return out;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character of the line has nothing to escape, so it ends in
            // the "not closed" error below. The test also keeps the next access within the line.
            if (++i == rest_.size()) break;
            // These four escapes are the ones Quote writes; a change to either side needs the same
            // change in the other.
            switch (rest_[i]) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                default:
                    throw LineError(std::string("unknown escape '\\") + rest_[i] +
                                    "' (use \\\" \\\\ \\n or \\t)");
            }
        }
        throw LineError("a quoted text is not closed");
    }

    std::string_view rest_;
};

// Accepts negative numbers, so callers set their own lower limit: 1 for frames, 0 for children. A
// number too big for 32 bits gets the same message as a word that is no number.
int ParseCount(const std::string& word, std::string_view what) {
    std::int32_t value = 0;
    if (!ReadNumber(word, value))
        throw LineError("'" + word + "' is not a whole number of " + std::string(what));
    return value;
}

int ParseFrameCount(const std::string& word) {
    const int value = ParseCount(word, "frames");
    if (value < 1) throw LineError("the number of frames must be at least 1, found " + word);
    return value;
}

// Accepts more than 0 up to and including kLongestWait, so "wait 3600" passes while "wait 0" and
// "wait 3600.5" fail. ReadNumber has already refused infinities and "nan".
double ParseSeconds(const std::string& word, std::string_view what) {
    double value = 0;
    if (!ReadNumber(word, value))
        throw LineError("'" + word + "' is not a number of seconds for " + std::string(what));
    if (value <= 0) throw LineError(std::string(what) + " must be more than 0 seconds, found " + word);
    if (value > kLongestWait)
        throw LineError(std::string(what) + " must be at most " + FormatNumber(kLongestWait) +
                        " seconds, found " + word);
    return value;
}

// NOTE: checked as the float the clock will use, since a double in range can round to 0.
float ParseFrameLength(const std::string& word) {
    float value = 0;
    if (!ReadNumber(word, value))
        throw LineError("'" + word + "' is not a number of seconds for the frame length");
    // Both limits are allowed. "0.001" read as a float equals kShortest, whereas read as a double
    // it would be compared with a slightly different number.
    if (!(value >= FramesStep::kShortest && value <= FramesStep::kLongest))
        throw LineError("the frame length must be from " + FormatNumber(FramesStep::kShortest) + " to " +
                        FormatNumber(FramesStep::kLongest) + " seconds, found " + word);
    return value;
}

float ParseFloat(const std::string& word, std::string_view what) {
    float value = 0;
    if (!ReadNumber(word, value)) throw LineError("'" + word + "' is not a number for " + std::string(what));
    return value;
}

// PathFault gives an empty string for a well-formed path and otherwise the message to show. This
// checks the spelling of the path; whether the object exists cannot be known while parsing.
std::string ParsePath(LineReader& in) {
    std::string path = in.Word("the object path");
    if (const std::string fault = PathFault(path); !fault.empty()) throw LineError(fault);
    return path;
}

// The match is exact, including case: "True" is refused where "true" is expected.
bool ParseChoice(const std::string& word, std::string_view yes, std::string_view no) {
    if (word == yes) return true;
    if (word == no) return false;
    throw LineError("expected " + std::string(yes) + " or " + std::string(no) + ", found '" + word + "'");
}

// One list for both messages of ParseExpect, the missing check and the unknown one. A new branch
// there needs its name added here.
constexpr const char* kChecks =
    "text, active, interactable, pref, children, sprite, size, position, value, adverts or opened";

// Reads the check's name, then the arguments that check takes. The braced initialisers below call
// the reader too; C++ evaluates them from left to right, so the path is taken before what follows
// it.
Step ParseExpect(LineReader& in) {
    const std::string check = in.Word(std::string("what to expect (") + kChecks + ")");
    if (check == "text") {
        ExpectTextStep s{ParsePath(in), ""};
        s.text = in.Text("the expected text (write \"\" for an empty one)");
        return s;
    }
    // The two checks have the same arguments and differ just in the step they become.
    if (check == "active" || check == "interactable") {
        std::string path = ParsePath(in);
        const bool value = ParseChoice(in.Word("true or false"), "true", "false");
        in.End("true or false");
        if (check == "active") return ExpectActiveStep{std::move(path), value};
        return ExpectInteractableStep{std::move(path), value};
    }
    if (check == "pref") {
        ExpectPrefStep s{in.Word("the preference key"), std::nullopt};
        // RestIs must be asked before Text, which would consume the word. A bare absent leaves
        // `value` as none, while `"absent"` in quotes expects the stored value to be that very
        // text.
        if (!in.RestIs("absent")) s.value = in.Text("the expected value (or absent)");
        return s;
    }
    if (check == "children") {
        ExpectChildrenStep s{ParsePath(in), 0};
        s.count = ParseCount(in.Word("the number of children"), "children");
        if (s.count < 0)
            throw LineError("the number of children cannot be negative, found " + std::to_string(s.count));
        in.End("the number of children");
        return s;
    }
    if (check == "sprite") {
        ExpectSpriteStep s{ParsePath(in), ""};
        s.sprite = in.Word("the sprite's name (write \"\" for none)");
        in.End("the sprite's name");
        return s;
    }
    if (check == "size" || check == "position") {
        ExpectRectStep s{ParsePath(in),
                         check == "size" ? ExpectRectStep::Part::Size : ExpectRectStep::Part::Position};
        s.x = ParseFloat(in.Word("x"), "x");
        s.y = ParseFloat(in.Word("y"), "y");
        in.End("y");
        return s;
    }
    if (check == "value") {
        ExpectSliderStep s{ParsePath(in), 0};
        s.value = ParseFloat(in.Word("the slider's value"), "the slider's value");
        in.End("the slider's value");
        return s;
    }
    if (check == "adverts") {
        ExpectAdvertsStep s{in.Word("the placement"), 0};
        const std::string count = in.Word("the number of requests");
        // Text that is no number and a negative count share one message, so both 'ten' and '-1'
        // are "not a number of requests".
        if (!ReadNumber(count, s.count) || s.count < 0)
            throw LineError("'" + count + "' is not a number of requests");
        in.End("the number of requests");
        return s;
    }
    if (check == "opened") return ExpectOpenedStep{in.Text("the address (write \"\" for none)")};
    throw LineError("unknown check '" + check + "' (" + kChecks + ")");
}

// The type word decides which alternative of the variant is filled: "float 5" holds the float 5,
// not an int.
SetPrefStep ParseSetPref(LineReader& in) {
    SetPrefStep s;
    s.key = in.Word("the preference key");
    const std::string type = in.Word("the type (int, float or string)");
    // Checked before the value is read, so that "set pref Coins 5" complains about the type '5'
    // and not about a missing value.
    if (type != "int" && type != "float" && type != "string")
        throw LineError("expected int, float or string, found '" + type + "'");
    if (type == "string") {
        s.value = in.Text("the value (write \"\" for an empty one)");
        return s;
    }
    const std::string word = in.Word("the value");
    if (type == "int") {
        std::int32_t whole = 0;
        if (!ReadNumber(word, whole))
            throw LineError("'" + word + "' is not a whole number from -2147483648 to 2147483647");
        s.value = whole;
    } else {
        s.value = ParseFloat(word, "a float preference");
    }
    in.End("the value");
    return s;
}

// Used in both directions, by ParseAdvert to read a result and by AdvertResultName to write it, so
// that the two spellings cannot drift apart.
const std::pair<const char*, ShowResult> kAdvertResults[] = {
    {"finished", ShowResult::Finished}, {"skipped", ShowResult::Skipped}, {"failed", ShowResult::Failed}};

Step ParseAdvert(LineReader& in) {
    const std::string word = in.Word("finished, skipped or failed");
    in.End("the result");
    for (const auto& [name, result] : kAdvertResults) {
        if (word == name) return AdvertStep{result};
    }
    throw LineError("expected finished, skipped or failed, found '" + word + "'");
}

// The "?" is returned for a result that has no entry in the table.
const char* AdvertResultName(ShowResult result) {
    for (const auto& [name, r] : kAdvertResults) {
        if (r == result) return name;
    }
    return "?";
}

// Each branch must use up the whole line, through End, through Text or by passing the reader to a
// parser that does so. A new command also needs its name in the error message at the bottom.
Step ParseStep(const std::string& command, LineReader& in) {
    if (command == "tap") {
        TapStep s{ParsePath(in)};
        in.End("the object path");
        return s;
    }
    if (command == "drag") {
        DragStep s{ParsePath(in)};
        s.x = ParseFloat(in.Word("x"), "x");
        s.y = ParseFloat(in.Word("y"), "y");
        in.End("y");
        return s;
    }
    if (command == "type") {
        TypeStep s{ParsePath(in), ""};
        s.text = in.Text("the text to type (write \"\" for an empty one)");
        return s;
    }
    if (command == "frames") {
        FramesStep s{ParseFrameCount(in.Word("the number of frames")), std::nullopt};
        // The length is optional: "frames 30" leaves `frameLength` as none, and "frames 30 0.1"
        // sets it. AtEnd has to be asked first, since Word throws when nothing is left.
        if (!in.AtEnd()) s.frameLength = ParseFrameLength(in.Word("the frame length"));
        in.End("the frame length");
        return s;
    }
    if (command == "wait") {
        WaitStep s{ParseSeconds(in.Word("the number of seconds"), "the time to wait")};
        in.End("the number of seconds");
        return s;
    }
    if (command == "until") {
        UntilStep s;
        s.path = ParsePath(in);
        s.active = ParseChoice(in.Word("active or inactive"), "active", "inactive");
        // Without a third argument the step keeps kDefaultTimeout.
        if (!in.AtEnd()) s.timeout = ParseSeconds(in.Word("the timeout"), "the timeout");
        in.End("the timeout");
        return s;
    }
    if (command == "set") {
        const std::string what = in.Word("what to set (pref)");
        if (what != "pref") throw LineError("unknown setting '" + what + "' (pref)");
        return ParseSetPref(in);
    }
    if (command == "expect") return ParseExpect(in);
    if (command == "screenshot") {
        ScreenshotStep s{in.Word("the screenshot name")};
        in.End("the screenshot name");
        return s;
    }
    if (command == "advert") return ParseAdvert(in);
    throw LineError(
        "unknown command (tap, drag, type, frames, wait, until, set, expect, screenshot, advert)");
}

// A word as the script would write it: quoted when a bare word could not hold it.
std::string AsWord(const std::string& word) {
    // A quote matters just at the front, where Word would take it as an opening one; a"b reads
    // back as it stands. An empty word has to be quoted or it would vanish from the line.
    const bool bare =
        !word.empty() && word.front() != '"' && word.find_first_of(" \t\n\r") == std::string::npos;
    return bare ? word : Quote(word);
}

// NOTE: the script's numbers never depend on the user's locale, which could write "0,25".
template <class Number>
bool ReadReal(std::string_view text, Number& value) {
    // The script's form, checked here so that the stream below cannot read more than it:
    // -? digits [. digits] [e [+-] digits], with a digit before or after the point.
    std::size_t i = 0, digits = 0;
    // Moves `i` past a run of digits and returns how many there were. The cast is needed because
    // std::isdigit is undefined for negative char values.
    const auto skipDigits = [&] {
        std::size_t n = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++n;
        return n;
    };
    if (i < text.size() && text[i] == '-') ++i;
    digits += skipDigits();
    if (i < text.size() && text[i] == '.') ++i, digits += skipDigits();
    // Refuses "", "-", "." and "e5", while "5." and ".5" each have a digit and pass.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // An exponent mark needs digits after it: "2e" and "2e-" are refused.
        if (skipDigits() == 0) return false;
    }
    // Whatever stopped the scan early is not part of a number: "0,25" stops at the comma and "1x"
    // at the x.
    if (i != text.size()) return false;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    in >> value;
    // Out of range reads as failed; an underflow reads as 0 or a denormal, which is kept.
    return !in.fail() && std::isfinite(value);
}

// `format` is std::ios::fixed or std::ios::scientific, which makes `decimals` the count of digits
// after the point, not of significant digits.
template <class Number>
std::string Print(Number value, std::ios::fmtflags format, int decimals) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.setf(format, std::ios::floatfield);
    out.precision(decimals);
    out << value;
    return out.str();
}

// The fewest significant digits that read back as `value`, written plainly or with an
// exponent, whichever is shorter ("30", "0.1", "1e-05", "1e+15").
template <class Number>
std::string ShortestForm(Number value) {
    // Tries one more significant digit per round until the text reads back as `value`. At
    // max_digits10 digits a finite value is certain to survive the trip, so that round skips the
    // test and the loop ends. `value` must be finite, as the text of an infinity has no exponent
    // to take apart.
    for (int digits = 1;; ++digits) {
        const std::string scientific = Print(value, std::ios::scientific, digits - 1);
        Number back = 0;
        if (digits < std::numeric_limits<Number>::max_digits10 &&
            (!ReadReal(scientific, back) || back != value))
            continue;
        const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
        // Converts significant digits to decimals. For 0.1 one digit gives "1e-01", so the
        // exponent is -1 and 1 - 1 + 1 = 1 decimal gives "0.1". For 30 the exponent is 1, the
        // result -1 is raised to 0, and "30" comes out.
        const std::string fixed = Print(value, std::ios::fixed, std::max(0, digits - 1 - exponent));
        // A tie goes to the plain form. 0.00001 needs 7 characters against 5 for "1e-05", so there
        // the exponent wins.
        return fixed.size() <= scientific.size() ? fixed : scientific;
    }
}

}  // namespace

// std::from_chars takes a minus but no plus or leading blanks, and reports a value that does not
// fit. It stops at the first foreign character, hence the test of `end`. Use `value` only after
// true: "12x" returns false but has stored 12.
bool ReadNumber(std::string_view text, std::int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}
bool ReadNumber(std::string_view text, double& value) { return ReadReal(text, value); }
bool ReadNumber(std::string_view text, float& value) { return ReadReal(text, value); }

// The float overload matters: 0.1f widened to double would print as "0.10000000149011612".
std::string FormatNumber(double value) { return ShortestForm(value); }
std::string FormatNumber(float value) { return ShortestForm(value); }

// Stops at the first fault, so a caller gets either the whole script or a ScriptError.
Script ParseScript(std::string_view text, const std::string& file) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first word, and a first-line command would
    // be unknown.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    Script script{file, {}};
    int number = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++number;
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // The last line may lack a newline. Adding 1 to npos would wrap to 0, nothing would be
        // removed and the loop would not end.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // In a file with Windows line ends the '\r' would otherwise stick to the last bare word,
        // turning "true" into an unknown choice.
        if (line.ends_with('\r')) line.remove_suffix(1);

        const auto first = line.find_first_not_of(" \t");
        // A '#' starts a comment just as the first character that is not a blank; later it belongs
        // to an argument, as in "InvItem#3".
        if (first == std::string_view::npos || line[first] == '#') continue;
        LineReader in(line);
        // Declared outside the try so that the handler can name it. It is still empty when reading
        // the command itself failed, and the message then leaves it out.
        std::string command;
        try {
            command = in.Word("a command");
            script.lines.push_back({number, ParseStep(command, in)});
        } catch (const LineError& e) {
            throw ScriptError(file + ":" + std::to_string(number) + ": " +
                              (command.empty() ? "" : command + ": ") + e.what());
        }
    }
    return script;
}

// A script is a few lines a person wrote; a device or a huge file is no script.
Script LoadScript(const std::string& file) {
    // 16 shifted left by 20 bits is 16,777,216 bytes, or 16 MiB.
    constexpr std::uintmax_t kMaxScriptBytes = std::uintmax_t{16} << 20;
    // Passing an error code keeps these queries from throwing on a file system error; they return
    // false instead, and a failed exists() is reported as "cannot open the script".
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) throw ScriptError(file + ": is a folder, not a script");
    if (!std::filesystem::exists(file, ignored)) throw ScriptError(file + ": cannot open the script");
    try {
        return ParseScript(ReadBoundedFile(file, kMaxScriptBytes), file);
    } catch (const BoundedFileError& e) {
        // Callers then have a single exception type to catch for faults in reading and in parsing.
        throw ScriptError(file + ": " + e.what());
    }
}

// std::visit needs an overload for each alternative of Step, so a new step type fails to compile
// until it is described here.
std::string Describe(const Step& step) {
    struct Describer {
        std::string operator()(const TapStep& s) const { return "tap " + AsWord(s.path); }
        std::string operator()(const DragStep& s) const { return "drag " + AsWord(s.path); }
        std::string operator()(const TypeStep& s) const { return "type " + AsWord(s.path); }
        std::string operator()(const FramesStep& s) const {
            return "frames " + std::to_string(s.count) +
                   (s.frameLength ? " " + FormatNumber(*s.frameLength) : "");
        }
        std::string operator()(const WaitStep& s) const { return "wait " + FormatNumber(s.seconds); }
        std::string operator()(const UntilStep& s) const {
            return "until " + AsWord(s.path) + (s.active ? " active" : " inactive");
        }
        std::string operator()(const ExpectTextStep& s) const { return "expect text " + AsWord(s.path); }
        std::string operator()(const ExpectActiveStep& s) const { return "expect active " + AsWord(s.path); }
        std::string operator()(const ExpectInteractableStep& s) const {
            return "expect interactable " + AsWord(s.path);
        }
        std::string operator()(const SetPrefStep& s) const { return "set pref " + AsWord(s.key); }
        std::string operator()(const ExpectPrefStep& s) const { return "expect pref " + AsWord(s.key); }
        std::string operator()(const ExpectChildrenStep& s) const {
            return "expect children " + AsWord(s.path);
        }
        std::string operator()(const ExpectSpriteStep& s) const { return "expect sprite " + AsWord(s.path); }
        std::string operator()(const ExpectRectStep& s) const {
            return (s.part == ExpectRectStep::Part::Size ? "expect size " : "expect position ") +
                   AsWord(s.path);
        }
        std::string operator()(const ExpectSliderStep& s) const { return "expect value " + AsWord(s.path); }
        std::string operator()(const ScreenshotStep& s) const { return "screenshot " + AsWord(s.name); }
        std::string operator()(const AdvertStep& s) const {
            return std::string("advert ") + AdvertResultName(s.result);
        }
        std::string operator()(const ExpectAdvertsStep& s) const {
            return "expect adverts " + AsWord(s.placement);
        }
        std::string operator()(const ExpectOpenedStep&) const { return "expect opened"; }
    };
    return std::visit(Describer{}, step);
}

// Escapes exactly what Quoted decodes. A raw line break in the result would be cut in two by
// ParseScript, and a raw quote would close the text early.
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

}  // namespace lootline::engine
