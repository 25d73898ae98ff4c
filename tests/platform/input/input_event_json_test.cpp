// Record files: the exact line format, exact round trips, and a reader that reports and skips
// broken lines by number.
#include "platform/engine/log.h"
#include "platform/input/input_event_json.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quillet {
namespace {

InputEvent Pointer(unsigned long long frame, InputEvent::Type type, float x, float y, int id = 0) {
    InputEvent e;
    e.frame = frame;
    e.type = type;
    e.x = x;
    e.y = y;
    e.pointerId = id;
    return e;
}

TEST(InputEventJsonTest, WritesTheRecordFormat) {
    // Pointer id 0 is the default and is left out; the last case below writes id 2. Whole
    // coordinates carry no decimal point.
    EXPECT_EQ(ToJsonLine(Pointer(120, InputEvent::Type::Down, 540, 1500)), R"({"frame":120,"type":"down","x":540,"y":1500})");
    InputEvent key;
    key.frame = 5;
    key.type = InputEvent::Type::Key;
    key.key = "Left";
    EXPECT_EQ(ToJsonLine(key), R"({"frame":5,"type":"key","key":"Left"})");
    // 0.1f has to come out as 0.1, the shortest text that reads back to the same float, not as the
    // longer digits of its double value.
    EXPECT_EQ(ToJsonLine(Pointer(7, InputEvent::Type::Move, 0.1f, -3.5f, 2)),
              R"({"frame":7,"type":"move","x":0.1,"y":-3.5,"pointer":2})");
}

TEST(InputEventJsonTest, EveryKindReadsBackExactly) {
    std::vector<InputEvent> events = {
        Pointer(1, InputEvent::Type::Down, 540, 1500),
        Pointer(2, InputEvent::Type::Move, 123.456f, 1919.999f, 3),
        Pointer(3, InputEvent::Type::Up, 1.0f / 3.0f, 2.0f / 3.0f),
    };
    // Each fill sets only what its kind uses, so the comparison below also checks that unused
    // fields read back as their defaults. Frames follow the list size: after the three pointer
    // events the first one added here gets 13.
    auto add = [&](InputEvent::Type type, auto&& fill) {
        InputEvent e;
        e.frame = 10 + events.size();
        e.type = type;
        fill(e);
        events.push_back(e);
    };
    add(InputEvent::Type::Key, [](InputEvent& e) { e.key = "Escape"; });
    add(InputEvent::Type::KeyUp, [](InputEvent& e) { e.key = "A"; });
    // Covers what JSON must escape, quotes and a backslash, together with a non-ASCII letter and
    // markup characters that must pass unchanged.
    add(InputEvent::Type::Text, [](InputEvent& e) { e.text = "é \"quoted\" \\ <b>"; });
    add(InputEvent::Type::Focus, [](InputEvent& e) { e.value = false; });
    add(InputEvent::Type::Background, [](InputEvent& e) { e.value = true; });
    // A resize carries its width and height in x and y.
    add(InputEvent::Type::Resize, [](InputEvent& e) { e.x = 1920, e.y = 1080; });
    add(InputEvent::Type::Quit, [](InputEvent&) {});
    for (const InputEvent& e : events) {
        const std::string line = ToJsonLine(e);
        std::string error;
        auto back = ParseInputEventLine(line, error);
        // Stops the test here on failure, because the lines below dereference back.
        ASSERT_TRUE(back) << line << ": " << error;
        EXPECT_EQ(back->frame, e.frame) << line;
        EXPECT_EQ(back->type, e.type) << line;
        // Exact equality on purpose: values such as 1/3 survive only if enough digits are written.
        EXPECT_EQ(back->x, e.x) << line;
        EXPECT_EQ(back->y, e.y) << line;
        EXPECT_EQ(back->pointerId, e.pointerId) << line;
        EXPECT_EQ(back->key, e.key) << line;
        EXPECT_EQ(back->text, e.text) << line;
        EXPECT_EQ(back->value, e.value) << line;
    }
}

TEST(InputEventJsonTest, ReaderSkipsAndReportsBrokenLinesByNumber) {
    Log::Init(spdlog::level::off);
    Log::ClearRecent();
    std::istringstream file(
        R"({"frame":1,"type":"down","x":10,"y":20})" "\n"
        "not json\n"
        "\n"
        R"({"frame":2,"type":"swipe","x":1,"y":1})" "\n"
        R"({"frame":3,"type":"up","x":10})" "\n"
        R"({"frame":-4,"type":"key","key":"Left"})" "\n"
        R"({"frame":5,"type":"key","key":""})" "\n"
        R"({"frame":6,"type":"down","x":1,"y":1,"pointer":999})" "\n"
        R"({"frame":7,"type":"move","x":1e300,"y":1})" "\n"
        R"([1,2,3])" "\r\n"
        R"({"frame":9,"type":"key","key":"Right"})" "\r\n");
    InputEventReader reader(file);
    std::vector<InputEvent> good;
    InputEvent e;
    while (reader.Next(e)) good.push_back(e);
    ASSERT_EQ(good.size(), 2u);
    EXPECT_EQ(good[0].frame, 1u);
    EXPECT_EQ(good[1].key, "Right");
    EXPECT_EQ(reader.brokenLines(), 8u);
    for (int line : {2, 4, 5, 6, 7, 8, 9, 10})
        EXPECT_TRUE(Log::Contains("Input line " + std::to_string(line) + " is broken", spdlog::level::warn)) << line;
    EXPECT_FALSE(Log::Contains("Input line 3 ", spdlog::level::warn));  // an empty line is not an error
}

// A line far longer than any event, or nested deeper than stored values may be, is rejected by number
// before it is parsed into a tree (a 10 MB line of '[' used to cost 800 MB).
TEST(InputEventJsonTest, ReaderRejectsHugeAndDeeplyNestedLines) {
    Log::Init(spdlog::level::off);
    Log::ClearRecent();
    // Nine arrays inside the event's own object make ten levels, above the limit of 8. The field
    // holding them is not one an event needs, so depth must be checked over the whole line.
    const std::string deep = std::string(9, '[') + "1" + std::string(9, ']');
    std::istringstream file(R"({"frame":1,"type":"key","key":"Left"})" "\n" +
                            std::string(kMaxInputLineBytes + 1, '[') + "\n" +
                            R"({"frame":3,"type":"key","key":"Up","note":)" + deep + "}\n" +
                            R"({"frame":4,"type":"text","text":")" + std::string(kMaxInputLineBytes - 64, 'a') + "\"}\n" +
                            R"({"frame":5,"type":"key","key":"Right"})");
    InputEventReader reader(file);
    std::vector<InputEvent> good;
    InputEvent e;
    while (reader.Next(e)) good.push_back(e);
    ASSERT_EQ(good.size(), 3u);
    EXPECT_EQ(good[1].text.size(), kMaxInputLineBytes - 64);  // long text within the limit still reads
    EXPECT_EQ(good[2].key, "Right");
    EXPECT_EQ(reader.brokenLines(), 2u);
    EXPECT_TRUE(Log::Contains("Input line 2 is broken and was skipped: longer than", spdlog::level::warn));
    EXPECT_TRUE(Log::Contains("Input line 3 is broken and was skipped: nested deeper than 8", spdlog::level::warn));
}

TEST(InputEventJsonTest, WriterProducesOneLineEach) {
    std::ostringstream out;
    InputEventWriter writer(out);
    writer.Write(Pointer(1, InputEvent::Type::Down, 1, 2));
    writer.Write(Pointer(2, InputEvent::Type::Up, 1, 2));
    const std::string text = out.str();
    std::istringstream in(text);
    EXPECT_EQ(InputEventReader::ReadAll(in).size(), 2u);
    // The last record ends in a newline too, so two records give two, and lines appended later
    // start cleanly.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

}  // namespace
}  // namespace quillet
