/*
 * Splits a text into words, spaces and line breaks once, then breaks and measures lines at one
 * trial size after another until a size is chosen. Layouter keeps the lines of its latest Run, and
 * Emit turns exactly those into positioned segments and a caret. The size searches in LayOutText
 * therefore end with a Run at the chosen size before Emit, since the last size tried may not be
 * the one chosen.
 */
#include "platform/render/text_layout.h"

#include "platform/ui/rich_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace quillet {
namespace {

// Two Word pieces in a row are one word whose style changes midway, as a piece never crosses a
// run.
enum class PieceKind { Word, Space, Newline };

// A byte range of the input text. It holds no measurement, so the pieces serve every size tried.
struct Piece {
    std::size_t begin = 0, length = 0;
    int run = 0;
    PieceKind kind = PieceKind::Word;
};

// A piece, or one character of a broken word, at the current size; x counts from the line's start,
// before alignment.
struct Placed {
    std::size_t begin = 0, length = 0;
    int run = 0;
    float x = 0, width = 0;
    bool space = false;
};

// The skip includes the line spacing; the ascent does not.
struct Line {
    std::size_t first = 0, count = 0;  // range of placed pieces
    float width = 0;                   // without trailing spaces
    float fullWidth = 0;
    float skip = 0, ascent = 0;
};

// UTF-8 continuation bytes have the form 10xxxxxx: 0xA9 & 0xC0 gives 0x80, so it belongs to the
// character before it.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Keeps references to the input and the metrics, and offsets into the input's text view, so all of
// them must outlive it.
class Layouter {
public:
    Layouter(const TextLayoutInput& input, FontMetrics& metrics)
        : in(input), metrics(metrics), wrapping(input.wrap && input.boxWidth > 0) {
        ParseRichText(in.text, in.richText, {in.fontSize, in.bold}, runs);
        Tokenize();
    }

    // Lays out with every size multiplied by `factor`; true when the result fits the box.
    bool Run(float factor) {
        // Every pixel size derives from k, so it is set before anything is measured.
        k = factor;
        placed.clear();
        lines.clear();
        brokeWord = false;
        x = 0;
        lineStart = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            if (p.kind == PieceKind::Newline) {
                CloseLine(false);
                continue;
            }
            if (p.kind == PieceKind::Space) {
                // Spaces are placed without a wrap check. They may run past the box, because line
                // widths leave out trailing spaces and wrapping drops them.
                Place(p.begin, p.length, p.run, true);
                continue;
            }
            // Adjacent Word pieces are measured as a group, so a word that is partly bold is not
            // split where its style changes.
            std::size_t end = i;
            float groupWidth = 0;
            while (end < pieces.size() && pieces[end].kind == PieceKind::Word) groupWidth += Measure(pieces[end++]);
            // A line holding nothing but leading spaces is not closed here; wrapping would drop
            // the spaces and leave an empty line.
            const bool lineHasWord = std::any_of(placed.begin() + static_cast<long>(lineStart), placed.end(),
                                                 [](const Placed& q) { return !q.space; });
            // With a box 100 wide, x at 70 and a group of 40, 110 exceeds 100 and the group starts
            // the next line at 0.
            if (wrapping && lineHasWord && x + groupWidth > in.boxWidth) CloseLine(true);
            for (std::size_t j = i; j < end; ++j) {
                if (wrapping && groupWidth > in.boxWidth)
                    PlaceByCharacter(pieces[j]);
                else
                    Place(pieces[j].begin, pieces[j].length, pieces[j].run, false);
            }
            i = end - 1;
        }
        // This closes the last line even when it is empty, so an empty text has one line and "a\n"
        // has two.
        CloseLine(false);
        float height = 0, widest = 0;
        for (const Line& l : lines) {
            height += l.skip;
            widest = std::max(widest, l.width);
        }
        totalHeight = height;
        widestLine = widest;
        // A broken word counts as not fitting even if the lines do, so best fit prefers a smaller
        // size that keeps words whole. The half pixel absorbs rounding.
        return !brokeWord && height <= in.boxHeight + 0.5f && widest <= in.boxWidth + 0.5f;
    }

    // After a Run: no word was broken and no line is wider than the box (a box without width has room).
    bool FitsWidth() const { return !brokeWord && (in.boxWidth <= 0 || widestLine <= in.boxWidth + 0.5f); }
    float Height() const { return totalHeight; }
    float FirstLineSkip() const { return lines.empty() ? 0 : lines.front().skip; }

    // Needs a Run first and leaves its result unchanged.
    void Emit(TextLayout& out) {
        out.segments.clear();
        out.fontSize = in.fontSize * k;
        const float h = HorizontalFraction(in.alignment);
        const float v = VerticalFraction(in.alignment);
        // The fraction shares out the free space: a box of 100, a text of 60 and a fraction of 0.5
        // give 20. A text taller than its box makes this negative and starts above it.
        const float offsetY = (in.boxHeight - totalHeight) * v;
        float top = 0;
        const Line* last = nullptr;
        float lastTop = 0, lastX0 = 0;
        for (const Line& l : lines) {
            // Drops the first line whose bottom passes the box and everything after it; no line is
            // cut through.
            if (in.truncate && top + l.skip > in.boxHeight + 0.5f) break;
            const float x0 = (in.boxWidth - l.width) * h;
            for (std::size_t i = l.first; i < l.first + l.count;) {
                const Placed& first = placed[i];
                // Joins neighbouring pieces of one run into a single segment. Its width is the sum
                // of the piece widths, not a new measurement of the joined string.
                std::size_t j = i + 1;
                float width = first.width;
                bool allSpace = first.space;
                while (j < l.first + l.count && placed[j].run == first.run &&
                       placed[j].begin == placed[j - 1].begin + placed[j - 1].length) {
                    width += placed[j].width;
                    allSpace = allSpace && placed[j].space;
                    ++j;
                }
                // A stretch of spaces alone draws nothing; later segments keep their place because
                // x was fixed in Run.
                if (!allSpace) {
                    const TextRun& run = runs[first.run];
                    TextSegment s;
                    const std::size_t endByte = placed[j - 1].begin + placed[j - 1].length;
                    s.text.assign(in.text.substr(first.begin, endByte - first.begin));
                    s.pixelSize = PixelSize(run);
                    s.bold = run.bold;
                    s.hasColor = run.hasColor;
                    s.color = run.color;
                    s.x = x0 + first.x;
                    // Lines up the baselines of mixed sizes: in a line with ascent 40, a segment
                    // with ascent 24 starts 16 lower.
                    s.y = offsetY + top + l.ascent - static_cast<float>(metrics.Ascent(s.pixelSize, s.bold));
                    s.width = width;
                    out.segments.push_back(std::move(s));
                }
                i = j;
            }
            last = &l;
            lastTop = top;
            lastX0 = x0;
            top += l.skip;
        }
        if (last) {
            // The full width includes spaces kept at the end of the text, so the caret follows a
            // space just typed.
            out.caretX = lastX0 + last->fullWidth;
            out.caretY = offsetY + lastTop;
            // Takes the line spacing back out: a skip of 60 at spacing 1.5 gives a caret of 40.
            out.caretHeight = in.lineSpacing > 0 ? last->skip / in.lineSpacing : last->skip;
        } else {
            // Run makes at least one line, so this is reached when truncation removed even the
            // first.
            out.caretX = (in.boxWidth) * h;
            out.caretY = offsetY;
            out.caretHeight = static_cast<float>(metrics.LineSkip(BasePixelSize(), in.bold));
        }
    }

private:
    // Each line break is its own piece, so two in a row leave a blank line. Splitting at ASCII
    // bytes cannot cut a UTF-8 character, whose bytes all have the high bit set when it is longer
    // than one byte.
    void Tokenize() {
        for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
            const TextRun& run = runs[r];
            std::size_t i = run.begin;
            const std::size_t end = run.begin + run.length;
            while (i < end) {
                const char c = in.text[i];
                Piece p{i, 1, r, PieceKind::Word};
                if (c == '\n') {
                    p.kind = PieceKind::Newline;
                } else if (c == ' ' || c == '\t') {
                    p.kind = PieceKind::Space;
                    while (i + p.length < end && (in.text[i + p.length] == ' ' || in.text[i + p.length] == '\t')) ++p.length;
                } else {
                    while (i + p.length < end && in.text[i + p.length] != '\n' && in.text[i + p.length] != ' ' &&
                           in.text[i + p.length] != '\t')
                        ++p.length;
                }
                pieces.push_back(p);
                i += p.length;
            }
        }
    }

    // Rounding and limits mean that different factors can give the same pixel size, and that
    // shrinking stops having an effect at the minimum.
    int Clamp(float pixels) const {
        return std::clamp(static_cast<int>(std::lround(pixels)), FontSet::kMinPixelSize, FontSet::kMaxPixelSize);
    }
    int PixelSize(const TextRun& run) const { return Clamp(run.size * k * in.pixelScale); }
    int BasePixelSize() const { return Clamp(in.fontSize * k * in.pixelScale); }

    // Measured at the rounded pixel size, so widths do not scale exactly with the factor and each
    // trial size needs a full Run.
    float Width(std::size_t begin, std::size_t length, int run) {
        return static_cast<float>(metrics.Width(in.text.substr(begin, length), PixelSize(runs[run]), runs[run].bold));
    }
    float Measure(const Piece& p) { return Width(p.begin, p.length, p.run); }

    void Place(std::size_t begin, std::size_t length, int run, bool space) {
        const float w = Width(begin, length, run);
        placed.push_back({begin, length, run, x, w, space});
        x += w;
    }

    // A word longer than the line: as many characters per line as fit (at least one).
    void PlaceByCharacter(const Piece& p) {
        brokeWord = true;
        std::size_t i = p.begin;
        const std::size_t end = p.begin + p.length;
        while (i < end) {
            // Takes in the whole UTF-8 character: "é" is the bytes C3 A9, so n becomes 2.
            std::size_t n = 1;
            while (i + n < end && IsContinuation(static_cast<unsigned char>(in.text[i + n]))) ++n;
            const float w = Width(i, n, p.run);
            // Without the x > 0 test, a character wider than the box would close an empty line
            // before itself.
            if (x > 0 && x + w > in.boxWidth) CloseLine(true);
            placed.push_back({i, n, p.run, x, w, false});
            x += w;
            i += n;
        }
    }

    // A line ended by wrapping loses its trailing spaces; one ended by a line break keeps them.
    void CloseLine(bool wrapped) {
        while (wrapped && placed.size() > lineStart && placed.back().space) {
            // Takes the dropped space out of x too, since x becomes the line's full width below.
            x -= placed.back().width;
            placed.pop_back();
        }
        Line l;
        l.first = lineStart;
        l.count = placed.size() - lineStart;
        l.fullWidth = x;
        // The tallest run sets the skip and ascent, spaces included; the width ends at the last
        // piece that is not a space.
        float skip = 0, ascent = 0, width = 0;
        for (std::size_t i = l.first; i < placed.size(); ++i) {
            const TextRun& run = runs[placed[i].run];
            const int px = PixelSize(run);
            skip = std::max(skip, static_cast<float>(metrics.LineSkip(px, run.bold)));
            ascent = std::max(ascent, static_cast<float>(metrics.Ascent(px, run.bold)));
            if (!placed[i].space) width = placed[i].x + placed[i].width;
        }
        // A blank line has no run to measure, so it takes the text's base size and still adds
        // height.
        if (l.count == 0) {
            skip = static_cast<float>(metrics.LineSkip(BasePixelSize(), in.bold));
            ascent = static_cast<float>(metrics.Ascent(BasePixelSize(), in.bold));
        }
        l.skip = skip * in.lineSpacing;
        l.ascent = ascent;
        l.width = width;
        lines.push_back(l);
        lineStart = placed.size();
        x = 0;
    }

    const TextLayoutInput& in;
    FontMetrics& metrics;
    const bool wrapping;  // a box without width does not wrap
    std::vector<TextRun> runs;
    std::vector<Piece> pieces;
    std::vector<Placed> placed;
    std::vector<Line> lines;
    std::size_t lineStart = 0;
    float k = 1, x = 0, totalHeight = 0, widestLine = 0;
    bool brokeWord = false;
};

}  // namespace

namespace {

// The largest whole size in [lo, hi] (reference units) for which `fits` holds, or nullopt.
template <class Fits>
std::optional<int> LargestFitting(int lo, int hi, Fits fits) {
    // Binary search, which relies on every size below a fitting one fitting too. For 10 to 20 with
    // 13 the largest that fits, it tries 15, 12, 13 and 14; the last try is not the answer. An
    // empty range gives nullopt.
    std::optional<int> best;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

// A text may shrink to this share of its designed size when even that does not fit across its box.
constexpr float kSmallestShrink = 0.5f;

}  // namespace

void LayOutText(const TextLayoutInput& input, FontMetrics& metrics, TextLayout& out) {
    Layouter layouter(input, metrics);
    const float scale = input.textScale > 0 ? input.textScale : 1.0f;
    // Handled apart because factor divides by the font size.
    if (input.fontSize <= 0) {
        layouter.Run(1);
        layouter.Emit(out);
        return;
    }
    // Size 30 for a font size of 40 gives 0.75, applied to every run, so runs of other sizes keep
    // their proportions.
    const auto factor = [&](int size) { return static_cast<float>(size) / input.fontSize; };
    if (input.bestFit) {
        // The largest whole size in [min, max × text size] that fits; the smallest when none does.
        const int lo = std::max(1, input.bestFitMin);
        // A minimum of 10, a maximum of 40 and a text size of 1.5 search 10 to 60. The outer max
        // keeps the range from being empty.
        const int hi = std::max(lo, static_cast<int>(std::lround(static_cast<float>(input.bestFitMax) * scale)));
        const int best = LargestFitting(lo, hi, [&](int size) { return layouter.Run(factor(size)); }).value_or(lo);
        layouter.Run(factor(best));
        layouter.Emit(out);
        return;
    }
    // Other texts are drawn at their size × the text size while they fit across their box and, when
    // they wrap onto more lines, down it (one line may stand taller than its box, as designed). One
    // that does not fit shrinks, down to its designed size, or below it when even that does not fit
    // (a longer translation).
    layouter.Run(1);
    // Uses the first line's skip from the Run at designed size just above, and stays fixed for all
    // larger sizes tried: a box of 30 with a skip of 36 allows 36.
    const float allowedHeight =
        input.boxHeight > 0 ? std::max(input.boxHeight, layouter.FirstLineSkip()) : std::numeric_limits<float>::max();
    // A truncated text is cut to its box by design: only its width makes it shrink.
    const bool designedFits =
        layouter.FitsWidth() && (input.truncate || layouter.Height() <= allowedHeight + 0.5f);
    // The layouter still holds the Run at factor 1, so none is needed before Emit.
    if (scale == 1 && designedFits) {
        layouter.Emit(out);
        return;
    }
    const auto fits = [&](int size) {
        layouter.Run(factor(size));
        return layouter.FitsWidth() && (input.truncate || layouter.Height() <= allowedHeight + 0.5f);
    };
    const int designed = static_cast<int>(std::lround(input.fontSize));
    const int wanted = std::max(1, static_cast<int>(std::lround(input.fontSize * scale)));
    // For a font size of 40 at text size 1.5, wanted is 60 and the floor is 40 if the design fits,
    // else 20. At text size 0.8 both are 32.
    const int smallest =
        designedFits ? std::min(designed, wanted)
                        : std::max(1, static_cast<int>(std::lround(input.fontSize * kSmallestShrink)));
    int size = wanted;
    // The wanted size has just failed, so the search stops one below it. If nothing fits, the
    // floor is used and the text overflows.
    if (!fits(wanted)) size = LargestFitting(smallest, wanted - 1, fits).value_or(smallest);
    layouter.Run(factor(size));
    layouter.Emit(out);
}

}  // namespace quillet
