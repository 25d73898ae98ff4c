#pragma once
// The rule that picks a message's plural form from a number, read from a catalogue header such as
// "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);".
// The expression is the small C subset catalogues use: n, whole numbers, parentheses, ! * / % + -
// < <= > >= == != && || and ?:. A rule is read once and then evaluated without allocating.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quillet {

class PluralRule {
public:
    // One form: every number picks form 0.
    PluralRule() = default;
    // The rule of a header value; nullopt when it is malformed, nests too deeply, or has no forms.
    static std::optional<PluralRule> Parse(std::string_view header);
    // Two forms, the second for every number but 1 (the rule of the source texts).
    static PluralRule English();

    int Forms() const { return forms; }
    // The form for `n`, always below Forms() (a rule that points past the last form gets the last).
    int FormFor(std::uint64_t n) const;

    enum class Op : std::uint8_t {
        N, Number, Not, Mul, Div, Mod, Add, Sub, Less, LessEq, Greater, GreaterEq, Eq, NotEq, And, Or, Choose
    };
    struct Node {
        Op op = Op::Number;
        std::uint64_t value = 0;  // Number
        int a = -1, b = -1, c = -1;  // operands by index
    };

private:
    std::uint64_t Evaluate(int node, std::uint64_t n) const;

    int forms = 1;
    std::vector<Node> nodes;  // empty: form 0
    int root = -1;
};

}  // namespace quillet
