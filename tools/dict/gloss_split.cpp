// Splitting a long gloss at the separators of its list.
#include "gloss_split.h"

namespace dicttool {

namespace {

// The parts of `text` between the separators `separator` that stand outside
// brackets.
std::vector<std::string> PartsOutsideBrackets(const std::string& text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        if (c == '(' || c == '[') depth++;
        if ((c == ')' || c == ']') && depth > 0) depth--;
        if (depth == 0 && text.compare(i, separator.size(), separator) == 0) {
            parts.push_back(text.substr(start, i - start));
            start = i + separator.size();
            i = start - 1;
        }
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Joins neighbouring parts with `separator` while the result fits, so a gloss
// becomes as few glosses as it can. False when a part alone is too long.
bool JoinWhileTheyFit(const std::vector<std::string>& parts, std::string_view separator, std::size_t limit,
                      std::vector<std::string>* out) {
    std::string current;
    // A piece of nothing but blanks would show as an empty gloss.
    auto emit = [out](const std::string& piece) {
        if (piece.find_first_not_of(' ') != std::string::npos) out->push_back(piece);
    };
    for (const std::string& part : parts) {
        if (part.size() > limit) return false;
        if (current.empty()) {
            current = part;
        } else if (current.size() + separator.size() + part.size() <= limit) {
            current += separator;
            current += part;
        } else {
            emit(current);
            current = part;
        }
    }
    emit(current);
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> SplitGloss(const std::string& gloss, std::size_t limit) {
    if (gloss.size() <= limit) return std::vector<std::string>{gloss};
    // Each "; " part that fits is one unit; one that does not is split at
    // its commas, and its pieces are not joined with the next part, whose
    // meaning is another.
    std::vector<std::string> glosses;
    std::vector<std::string> whole;
    for (const std::string& part : PartsOutsideBrackets(gloss, "; ")) {
        if (part.size() <= limit) {
            whole.push_back(part);
            continue;
        }
        if (!JoinWhileTheyFit(whole, "; ", limit, &glosses)) return std::nullopt;
        whole.clear();
        if (!JoinWhileTheyFit(PartsOutsideBrackets(part, ", "), ", ", limit, &glosses)) return std::nullopt;
    }
    if (!JoinWhileTheyFit(whole, "; ", limit, &glosses)) return std::nullopt;
    return glosses;
}

bool BracketsBalance(std::string_view text) {
    std::string open;
    for (char c : text) {
        if (c == '(' || c == '[') open += c;
        if (c == ')' || c == ']') {
            if (open.empty() || open.back() != (c == ')' ? '(' : '[')) return false;
            open.pop_back();
        }
    }
    return open.empty();
}

}  // namespace dicttool
