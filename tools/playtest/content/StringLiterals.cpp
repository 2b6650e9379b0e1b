/*
 * Finds string literals and sound parameters in C++ source by its tokens alone, without parsing
 * the language. Tokenize cuts the text with TokenLength and drops blanks, comments and
 * preprocessor lines. Both public functions then walk the tokens and count commas between brackets
 * to tell which argument they are in. Tokens are views into the source, while the results hold
 * strings of their own and may outlive it.
 */
#include "playtest/content/StringLiterals.h"

namespace QuillonAdventures::Playtest {
namespace {

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The length of the token or comment at the start of the text.
std::size_t TokenLength(std::string_view text) {
    // Where the end is missing, this gives more than the text holds; substr in Tokenize cuts it
    // back to what is left.
    const auto through = [text](std::string_view end) { return std::min(text.find(end, 1), text.size()) + end.size(); };
    // The newline is left as a token of its own, so that Tokenize counts it.
    if (text.starts_with("//") || text.starts_with('#')) return through("\n") - 1;
    if (text.starts_with("/*")) return through("*/");
    if (text.starts_with("R\"(")) return through(")\"");
    // Kept whole, so that a lone "=" can be told from a comparison.
    if (text.starts_with("==") || text.starts_with("!=")) return 2;

    std::size_t length = 1;
    // A backslash takes the next character with it, so an escaped quote does not close the
    // literal: in "a\"b" the length goes 1, 2, 4, 5, and 6 is returned with the closing quote.
    if (text[0] == '"' || text[0] == '\'') {
        while (length < text.size() && text[length] != text[0]) length += text[length] == '\\' ? 2 : 1;
        return length + 1;
    }
    // In a number such as 1'000 the quote is a separator; otherwise it would open a character
    // literal.
    const bool number = std::isdigit(static_cast<unsigned char>(text[0]));
    const auto goesOn = [number](char c) { return IsWordCharacter(c) || (number && c == '\''); };
    while (IsWordCharacter(text[0]) && length < text.size() && goesOn(text[length])) ++length;
    return length;
}

struct SourceToken {
    std::string_view Text;
    int Line;
};

std::vector<SourceToken> Tokenize(std::string_view source) {
    std::vector<SourceToken> tokens;
    for (int line = 1; !source.empty();) {
        const std::string_view token = source.substr(0, TokenLength(source));
        const bool blank = std::isspace(static_cast<unsigned char>(token[0]));
        if (!blank && token[0] != '#' && !token.starts_with("//") && !token.starts_with("/*")) {
            tokens.push_back({token, line});
        }
        // Counted after the token is stored, so a token that spans lines keeps the line it starts
        // on.
        line += static_cast<int>(std::ranges::count(token, '\n'));
        source.remove_prefix(token.size());
    }
    return tokens;
}

// The first character decides, as a word is always cut whole. Keywords pass too, which is why
// FindSoundParameters lists the statements to skip.
bool IsIdentifier(std::string_view token) {
    return !token.empty() && !std::isdigit(static_cast<unsigned char>(token[0])) && IsWordCharacter(token[0]);
}

bool EndsWithSound(std::string_view name) {
    return name.size() >= 5 && engine::ToUpper(name.substr(name.size() - 5)) == "SOUND";
}

// A parameter as it is declared, "std::string_view sound = {}", and not an argument passed, "cell.Sound".
std::string_view DeclaredName(std::span<const SourceToken> parameter) {
    // The default value is cut off first, so that the name is the last token and its type, or the
    // end of it, the one before. A lone argument such as "sound" has no type and gives an empty
    // name.
    const auto value = std::ranges::find(parameter, std::string_view("="), &SourceToken::Text);
    parameter = parameter.first(static_cast<std::size_t>(value - parameter.begin()));
    if (parameter.size() < 2 || std::ranges::count(parameter, std::string_view("."), &SourceToken::Text) > 0) return {};
    const std::string_view name = parameter.back().Text, type = parameter[parameter.size() - 2].Text;
    const bool typed = IsIdentifier(type) || type == "&" || type == "*" || type == ">";
    return typed && IsIdentifier(name) ? name : std::string_view();
}

}  // namespace

std::vector<SoundParameter> FindSoundParameters(std::string_view source) {
    constexpr std::string_view Statements[] = {"if", "while", "for", "switch", "return", "sizeof", "catch"};
    const std::vector<SourceToken> tokens = Tokenize(source);
    std::vector<SoundParameter> found;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const std::string_view function = tokens[i].Text;
        if (tokens[i + 1].Text != "(" || !IsIdentifier(function) || std::ranges::count(Statements, function)) continue;
        const bool playsSound = engine::Contains(function, "Sound") || engine::Contains(function, "Music");
        // Depth is 0 within the function's own parentheses and falls to -1 at their end, which
        // stops the loop. For PlayOn(Actor& actor, std::string_view sound = {}) the comma ends
        // argument 0, the braces go to depth 1 and back, and the last parenthesis ends argument 1,
        // giving {PlayOn, 1}.
        int depth = 0, argument = 0;
        std::size_t first = i + 2;
        for (std::size_t j = i + 2; j < tokens.size() && depth >= 0; ++j) {
            const std::string_view token = tokens[j].Text;
            // Settled before the depth changes, so that the closing parenthesis still ends the
            // last parameter.
            const bool ends = depth == 0 && (token == "," || token == ")");
            if (token == "(" || token == "[" || token == "{") ++depth;
            if (token == ")" || token == "]" || token == "}") --depth;
            if (!ends) continue;
            const std::string_view name = DeclaredName(std::span(tokens).subspan(first, j - first));
            if (EndsWithSound(name) || (playsSound && name == "name"))
                found.push_back({std::string(function), argument});
            ++argument;
            first = j + 1;
        }
    }
    return found;
}

std::vector<StringLiteral> FindStringLiterals(std::string_view source) {
    struct Bracket {
        std::string_view Callee;
        int Argument = 0;
    };

    const std::vector<SourceToken> tokens = Tokenize(source);
    const auto at = [&](std::size_t i) { return i < tokens.size() ? tokens[i].Text : std::string_view(); };
    const auto compares = [](std::string_view token) { return token == "==" || token == "!="; };

    std::vector<StringLiteral> literals;
    // The first entry stands for code outside all brackets and is never popped, so back() always
    // has something to give.
    std::vector<Bracket> open(1);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view token = at(i);
        // A brace has no callee but counts its own commas, so those in a braced list do not move
        // the argument of the call around it. At the first token i - 1 wraps round, and "at" gives
        // an empty view.
        if (token == "(" || token == "{") open.push_back({token == "(" ? at(i - 1) : ""});
        if ((token == ")" || token == "}") && open.size() > 1) open.pop_back();
        if (token == ",") ++open.back().Argument;
        if (token[0] != '"') continue;

        literals.push_back({.Text = std::string(token.substr(1, token.size() - 2)),
                            .Line = tokens[i].Line,
                            .Callee = std::string(open.back().Callee),
                            .Argument = open.back().Argument,
                            .Target = std::string(at(i - 1) == "=" ? at(i - 2) : ""),
                            .Compared = compares(at(i - 1)) || compares(at(i + 1)),
                            .Continued = at(i + 1) == "+",
                            .Appended = at(i - 1) == "+"});
    }
    return literals;
}

}  // namespace QuillonAdventures::Playtest
