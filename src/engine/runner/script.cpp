#include "engine/runner/script.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <sstream>

namespace lootline::engine {
namespace {

// A fault in one line; ParseScript adds the file, the line number and the command.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads the arguments of one line from left to right. A word is bare (up to the next blank)
// or quoted; a text is the rest of the line, bare or quoted.
class LineReader {
public:
    explicit LineReader(std::string_view line) : rest_(line) {}

    bool AtEnd() {
        SkipBlanks();
        return rest_.empty();
    }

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
            End("the closing quote");
            return text;
        }
        std::size_t end = rest_.size();
        while (IsBlank(rest_[end - 1])) --end;
        std::string text(rest_.substr(0, end));
        rest_ = {};
        return text;
    }

    void End(std::string_view after) {
        if (!AtEnd()) throw LineError("unexpected '" + std::string(rest_) + "' after " + std::string(after));
    }

private:
    void SkipBlanks() {
        while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
    }

    std::string Quoted() {
        std::string out;
        for (std::size_t i = 1; i < rest_.size(); ++i) {
            const char c = rest_[i];
            if (c == '"') {
                rest_.remove_prefix(i + 1);
                if (!rest_.empty() && !IsBlank(rest_.front()))
                    throw LineError("a closing quote must be followed by a blank or the end of the line");
                return out;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (++i == rest_.size()) break;
            switch (rest_[i]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                default:
                    throw LineError(std::string("unknown escape '\\") + rest_[i] +
                                    "' (use \\\" \\\\ \\n or \\t)");
            }
        }
        throw LineError("a quoted text is not closed");
    }

    std::string_view rest_;
};

int ParseCount(const std::string& word) {
    int value = 0;
    if (!ReadNumber(word, value)) throw LineError("'" + word + "' is not a whole number of frames");
    if (value < 1) throw LineError("the number of frames must be at least 1, found " + word);
    return value;
}

double ParseSeconds(const std::string& word, std::string_view what) {
    double value = 0;
    if (!ReadNumber(word, value) || !std::isfinite(value))
        throw LineError("'" + word + "' is not a number of seconds for " + std::string(what));
    if (value <= 0) throw LineError(std::string(what) + " must be more than 0 seconds, found " + word);
    return value;
}

bool ParseChoice(const std::string& word, std::string_view yes, std::string_view no) {
    if (word == yes) return true;
    if (word == no) return false;
    throw LineError("expected " + std::string(yes) + " or " + std::string(no) + ", found '" + word + "'");
}

Step ParseExpect(LineReader& in) {
    const std::string check = in.Word("what to expect (text, active, interactable or pref)");
    if (check == "text") {
        ExpectTextStep s{in.Word("the object path"), ""};
        s.text = in.Text("the expected text (write \"\" for an empty one)");
        return s;
    }
    if (check == "active" || check == "interactable") {
        std::string path = in.Word("the object path");
        const bool value = ParseChoice(in.Word("true or false"), "true", "false");
        in.End("true or false");
        if (check == "active") return ExpectActiveStep{std::move(path), value};
        return ExpectInteractableStep{std::move(path), value};
    }
    if (check == "pref") {
        ExpectPrefStep s{in.Word("the preference key"), ""};
        s.value = in.Text("the expected value");
        return s;
    }
    throw LineError("unknown check '" + check + "' (text, active, interactable or pref)");
}

Step ParseStep(const std::string& command, LineReader& in) {
    if (command == "tap") {
        TapStep s{in.Word("the object path")};
        in.End("the object path");
        return s;
    }
    if (command == "type") {
        TypeStep s{in.Word("the object path"), ""};
        s.text = in.Text("the text to type (write \"\" for an empty one)");
        return s;
    }
    if (command == "frames") {
        FramesStep s{ParseCount(in.Word("the number of frames")), std::nullopt};
        if (!in.AtEnd())
            s.frameLength = static_cast<float>(ParseSeconds(in.Word("the frame length"), "the frame length"));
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
        s.path = in.Word("the object path");
        s.active = ParseChoice(in.Word("active or inactive"), "active", "inactive");
        if (!in.AtEnd()) s.timeout = ParseSeconds(in.Word("the timeout"), "the timeout");
        in.End("the timeout");
        return s;
    }
    if (command == "expect") return ParseExpect(in);
    if (command == "screenshot") {
        ScreenshotStep s{in.Word("the screenshot name")};
        in.End("the screenshot name");
        return s;
    }
    throw LineError("unknown command (tap, type, frames, wait, until, expect, screenshot)");
}

// A word as the script would write it: quoted when a bare word could not hold it.
std::string AsWord(const std::string& word) {
    const bool bare =
        !word.empty() && word.front() != '"' && word.find_first_of(" \t\n") == std::string::npos;
    return bare ? word : Quote(word);
}

template <class Number>
std::string ShortestForm(Number value) {
    char buffer[40];
    for (int digits = 1;; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (digits >= 17 || static_cast<Number>(std::strtod(buffer, nullptr)) == value) return buffer;
    }
}

}  // namespace

bool ReadReal(std::string_view text, double& value) {
    if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())) ||
        text.find_first_of("xX") != std::string_view::npos)
        return false;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    value = std::strtod(copy.c_str(), &end);
    return errno == 0 && end == copy.c_str() + copy.size();
}

std::string FormatNumber(double value) { return ShortestForm(value); }
std::string FormatNumber(float value) { return ShortestForm(value); }

Script ParseScript(std::string_view text, const std::string& file) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    Script script{file, {}};
    int number = 0;
    while (!text.empty()) {
        ++number;
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        const auto first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        LineReader in(line);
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

Script LoadScript(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError(file + ": cannot open the script");
    std::stringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), file);
}

std::string Describe(const Step& step) {
    struct Describer {
        std::string operator()(const TapStep& s) const { return "tap " + AsWord(s.path); }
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
        std::string operator()(const ExpectPrefStep& s) const { return "expect pref " + AsWord(s.key); }
        std::string operator()(const ScreenshotStep& s) const { return "screenshot " + AsWord(s.name); }
    };
    return std::visit(Describer{}, step);
}

std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

}  // namespace lootline::engine
