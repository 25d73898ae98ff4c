/*
 * Compiles a plural expression into a flat list of nodes and walks that list for each number.
 * Parse cuts the two fields out of the header, checks the form count and lets Reader append nodes,
 * operands before the operator that uses them. Evaluate then recurses from the root, and FormFor
 * limits the result to the declared forms. Nodes refer to each other by index, so the links
 * survive growth of the vector and copies of the rule.
 */
#include "platform/i18n/plural_rule.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace quillet {
namespace {

// Far beyond any real rule; they bound the reading and the evaluation's recursion on bad input.
constexpr int kMaxDepth = 200;
constexpr std::size_t kMaxNodes = 256;
// Parse refuses a header that declares more forms than this.
constexpr int kMaxForms = 16;

// A recursive-descent reader of the expression, one precedence level per function.
class Reader {
public:
    Reader(std::string_view text, std::vector<PluralRule::Node>& nodes) : text(text), nodes(nodes) {}

    // Parses the entire text or fails: leftovers, as in "n 1", are an error. Add cannot report a
    // full node list itself, so tooBig is tested here.
    std::optional<int> Whole() {
        const auto node = Conditional(0);
        Skip();
        if (!node || pos != text.size() || tooBig) return std::nullopt;
        return node;
    }

private:
    using Op = PluralRule::Op;

    void Skip() {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    }
    // Matches a prefix only, so where one operator begins another, the longer must be tried first.
    // A failed attempt consumes nothing but blanks.
    bool Take(std::string_view token) {
        Skip();
        if (text.substr(pos, token.size()) != token) return false;
        pos += token.size();
        return true;
    }
    // Returns the new node's index, which is higher than those of its operands, so evaluation
    // cannot run in circles. Once the list is full it returns 0 as a filler and lets parsing run
    // on; Whole then rejects the result.
    int Add(Op op, int a = -1, int b = -1, int c = -1, std::uint64_t value = 0) {
        if (nodes.size() >= kMaxNodes) {
            tooBig = true;
            return 0;
        }
        nodes.push_back({op, value, a, b, c});
        return static_cast<int>(nodes.size()) - 1;
    }

    // The lowest precedence. The last branch is again a Conditional, so "a ? 0 : b ? 1 : 2" groups
    // as a ? 0 : (b ? 1 : 2), the chain that plural rules are written in.
    std::optional<int> Conditional(int depth) {
        if (depth > kMaxDepth) return std::nullopt;
        const auto test = Or(depth + 1);
        if (!test) return std::nullopt;
        if (!Take("?")) return test;
        const auto yes = Conditional(depth + 1);
        if (!yes || !Take(":")) return std::nullopt;
        const auto no = Conditional(depth + 1);
        if (!no) return std::nullopt;
        return Add(Op::Choose, *test, *yes, *no);
    }
    // This level and those down to Product share one pattern: read an operand from the next
    // tighter level, then fold further operands into `left`, which groups them from the left.
    // Running out of operators ends the loop with success; an operator without a right operand
    // fails the parse.
    std::optional<int> Or(int depth) {
        auto left = And(depth + 1);
        while (left && Take("||")) {
            const auto right = And(depth + 1);
            if (!right) return std::nullopt;
            left = Add(Op::Or, *left, *right);
        }
        return left;
    }
    std::optional<int> And(int depth) {
        auto left = Equality(depth + 1);
        while (left && Take("&&")) {
            const auto right = Equality(depth + 1);
            if (!right) return std::nullopt;
            left = Add(Op::And, *left, *right);
        }
        return left;
    }
    std::optional<int> Equality(int depth) {
        auto left = Relation(depth + 1);
        while (left) {
            Op op;
            if (Take("==")) op = Op::Eq;
            else if (Take("!=")) op = Op::NotEq;
            else break;
            const auto right = Relation(depth + 1);
            if (!right) return std::nullopt;
            left = Add(op, *left, *right);
        }
        return left;
    }
    std::optional<int> Relation(int depth) {
        auto left = Sum(depth + 1);
        while (left) {
            Op op;
            // With "<" tried first, "n<=4" would lose its "<" and then fail on "=4".
            if (Take("<=")) op = Op::LessEq;
            else if (Take(">=")) op = Op::GreaterEq;
            else if (Take("<")) op = Op::Less;
            else if (Take(">")) op = Op::Greater;
            else break;
            const auto right = Sum(depth + 1);
            if (!right) return std::nullopt;
            left = Add(op, *left, *right);
        }
        return left;
    }
    // Grouping from the left matters here: 10-4-3 is (10-4)-3 = 3, not 10-(4-3) = 9.
    std::optional<int> Sum(int depth) {
        auto left = Product(depth + 1);
        while (left) {
            Op op;
            if (Take("+")) op = Op::Add;
            else if (Take("-")) op = Op::Sub;
            else break;
            const auto right = Product(depth + 1);
            if (!right) return std::nullopt;
            left = Add(op, *left, *right);
        }
        return left;
    }
    // "n%100/10" reads as (n%100)/10, the tens digit: 157 gives 57, then 5.
    std::optional<int> Product(int depth) {
        auto left = Unary(depth + 1);
        while (left) {
            Op op;
            if (Take("*")) op = Op::Mul;
            else if (Take("/")) op = Op::Div;
            else if (Take("%")) op = Op::Mod;
            else break;
            const auto right = Unary(depth + 1);
            if (!right) return std::nullopt;
            left = Add(op, *left, *right);
        }
        return left;
    }
    std::optional<int> Unary(int depth) {
        // Checked here as well as in Conditional, because a run of "!" recurses without passing
        // through there.
        if (depth > kMaxDepth) return std::nullopt;
        // The test for "!" reads the text directly instead of through Take, so blanks must be gone
        // first.
        Skip();
        // "!=" is an operator of its own, never a negation.
        if (text.substr(pos, 1) == "!" && text.substr(pos, 2) != "!=") {
            ++pos;
            const auto operand = Unary(depth + 1);
            if (!operand) return std::nullopt;
            return Add(Op::Not, *operand);
        }
        if (Take("(")) {
            // Each pair of parentheses costs eight levels, from Conditional down to Unary and
            // back, so 24 nested pairs around n fit within kMaxDepth and 25 do not.
            const auto inner = Conditional(depth + 1);
            if (!inner || !Take(")")) return std::nullopt;
            return inner;
        }
        if (Take("n")) return Add(Op::N);
        std::uint64_t value = 0;
        const char* begin = text.data() + pos;
        const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
        // Anything that is not a digit fails here, including a leading minus sign, as does a
        // number too large for 64 bits.
        if (error != std::errc{} || end == begin) return std::nullopt;
        pos += static_cast<std::size_t>(end - begin);
        return Add(Op::Number, -1, -1, -1, value);
    }

    std::string_view text;
    std::vector<PluralRule::Node>& nodes;
    std::size_t pos = 0;
    bool tooBig = false;
};

// The value after "name=" up to the next ';' (or the end), or nullopt when the field is missing.
std::optional<std::string_view> Field(std::string_view header, std::string_view name) {
    std::size_t at = 0;
    while ((at = header.find(name, at)) != std::string_view::npos) {
        // The name must begin a field. In "nplurals=2; plural=(n != 1);" the search for "plural"
        // first hits position 1, inside "nplurals", and is turned away by the 'n' before it; the
        // hit at 12 follows a blank and counts.
        const bool starts = at == 0 || header[at - 1] == ';' || std::isspace(static_cast<unsigned char>(header[at - 1]));
        std::size_t eq = at + name.size();
        while (eq < header.size() && header[eq] == ' ') ++eq;
        if (starts && eq < header.size() && header[eq] == '=') {
            const std::size_t end = header.find(';', eq + 1);
            return header.substr(eq + 1, end == std::string_view::npos ? std::string_view::npos : end - eq - 1);
        }
        at += name.size();
    }
    return std::nullopt;
}

}  // namespace

std::optional<PluralRule> PluralRule::Parse(std::string_view header) {
    const auto count = Field(header, "nplurals");
    const auto expression = Field(header, "plural");
    if (!count || !expression) return std::nullopt;
    std::string_view digits = *count;
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
    int forms = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), forms);
    // The number must fill the whole field, so "2x" is refused. At least one form is required
    // because FormFor uses forms - 1 as its upper limit.
    if (error != std::errc{} || end != digits.data() + digits.size() || forms < 1 || forms > kMaxForms)
        return std::nullopt;
    PluralRule rule;
    rule.forms = forms;
    // The reader appends straight into rule.nodes; on failure the half-filled rule is dropped with
    // the local variable.
    Reader reader(*expression, rule.nodes);
    const auto root = reader.Whole();
    if (!root) return std::nullopt;
    rule.root = *root;
    return rule;
}

PluralRule PluralRule::English() { return *Parse("nplurals=2; plural=(n != 1);"); }

int PluralRule::FormFor(std::uint64_t n) const {
    // A default-constructed rule has no nodes to evaluate.
    if (root < 0) return 0;
    // Limited while still 64 bits wide, since narrowing a huge value to int first could make it
    // negative. With three forms, a result of 7 becomes 2.
    return static_cast<int>(std::min<std::uint64_t>(Evaluate(root, n), static_cast<std::uint64_t>(forms - 1)));
}

// Comparisons and logic yield 0 or 1, so an expression like "n != 1" is itself a form number.
// Recursion goes no deeper than the node count, which kMaxNodes limits.
std::uint64_t PluralRule::Evaluate(int index, std::uint64_t n) const {
    const Node& node = nodes[static_cast<std::size_t>(index)];
    // Operands are evaluated on demand, which gives &&, || and ?: the short-circuiting they have
    // in C.
    const auto a = [&] { return Evaluate(node.a, n); };
    const auto b = [&] { return Evaluate(node.b, n); };
    switch (node.op) {
        case Op::N: return n;
        case Op::Number: return node.value;
        case Op::Not: return a() == 0;
        case Op::Mul: return a() * b();
        // Division by zero is undefined in C; a catalogue that asks for it picks form 0.
        case Op::Div: { const auto d = b(); return d == 0 ? 0 : a() / d; }
        case Op::Mod: { const auto d = b(); return d == 0 ? 0 : a() % d; }
        case Op::Add: return a() + b();
        // Unsigned arithmetic wraps: n-2 for n = 1 is the largest 64-bit value, so "n-2 < 3" is
        // false there.
        case Op::Sub: return a() - b();
        case Op::Less: return a() < b();
        case Op::LessEq: return a() <= b();
        case Op::Greater: return a() > b();
        case Op::GreaterEq: return a() >= b();
        case Op::Eq: return a() == b();
        case Op::NotEq: return a() != b();
        case Op::And: return a() != 0 && b() != 0;
        case Op::Or: return a() != 0 || b() != 0;
        case Op::Choose: return a() != 0 ? b() : Evaluate(node.c, n);
    }
    return 0;
}

}  // namespace quillet
