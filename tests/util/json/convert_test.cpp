/*
 * Pins down the JSON that the serializer writes for C++ values and what it makes of JSON it reads.
 * The sample types list their members in a Members method that serves both directions, and
 * polymorphic classes are found by the names the fixture registers. Reading fills an object that
 * already has its defaults and passes over single values that do not fit, whereas unreadable text,
 * bad references and objects that cannot be created fail as a whole with a logged error.
 */
#include <array>
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "util/json/json_serializer.h"
#include "util/json/registry.h"

namespace quor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Shade { Light, Dark };
// The names must stand in the order of the enumerators, since the position gives the value.
constexpr auto EnumNames(Shade) {
    return std::array{"Light", "Dark"};
}

// Abstract, so an element of a Shapes list can be created only if its $type names a concrete
// class.
struct Shape : json::Polymorphic {
    virtual int Corners() const = 0;
    void Members(json::MemberTable& member) override {
        member("name", name);
        member("parts", parts);
    }

    std::string name = "unnamed";
    std::vector<std::shared_ptr<Shape>> parts;
};

struct Square : Shape {
    int Corners() const override { return 4; }
    void Members(json::MemberTable& member) override {
        member("side", side);
        // Called last, so the derived class's own members come first in the output: "side" before
        // "name".
        Shape::Members(member);
    }

    float side = 1;
};

struct Socket : json::Polymorphic {
    // The default id tells a newly made object from one that was already there and merely filled.
    explicit Socket(std::string id = "fresh") : id(std::move(id)) {}
    void Members(json::MemberTable& member) override {
        member("id", id);
        member("type", type);
    }

    std::string id;
    json::Type type = nullptr;
};

struct WideSocket : Socket {};

// The members list and array have the same type and defaults but are registered differently: list
// is merged element by element, array is replaced as a whole.
struct Sample {
    void Members(json::MemberTable& member) {
        member("count", count);
        member("shade", shade);
        member("list", list);
        member.Array("array", array);
        member("any", any);
        member("sockets", sockets);
        member("note", note);
    }

    std::uint32_t count = 7;
    Shade shade = Shade::Dark;
    std::vector<int> list{1, 2};
    std::vector<int> array{1, 2};
    json::Any any = json::Any::Of(std::string("before"));
    std::vector<std::shared_ptr<Socket>> sockets{std::make_shared<Socket>("a"),
                                                 std::make_shared<Socket>("b")};
    std::optional<std::string> note;
};

using Shapes = std::vector<std::shared_ptr<Shape>>;

class JsonTest : public testing::Test {
protected:
    JsonTest() {
        json::RegisterClass<Shape>("Test.Shape");
        json::RegisterClass<Square>("Test.Square");
        json::RegisterClass<Socket>("Test.Socket");
        json::RegisterClass<WideSocket>("Test.WideSocket");
    }

    // Returns the first logged error, or an empty text if there was none. The target starts with
    // one element, so finding it empty shows that the failed read cleared it.
    std::string ErrorOf(const std::string& text) {
        log.Clear();
        Shapes shapes{nullptr};
        EXPECT_FALSE(JsonSerializer<Shapes>().TryDeserialize(text, shapes)) << text.substr(0, 80);
        EXPECT_TRUE(shapes.empty());
        return log.Errors().empty() ? "" : log.Errors().front();
    }

    test::LogCapture log;
};

TEST_F(JsonTest, WritesEveryValueForm) {
    // An Any always carries its type, and a value that is not an object is wrapped in $content.
    // The sockets have exactly the declared class and need no $type.
    EXPECT_EQ(
        ToJson(Sample()),
        R"({"count":7,"shade":"Dark","list":[1,2],"array":[1,2],"any":{"$content":"before","$type":"System.String"},)"
        R"("sockets":[{"id":"a","type":null},{"id":"b","type":null}],"note":null})");
    // Floats keep at most seven significant digits, so 16777216 becomes 16777220.0, and whole
    // numbers get ".0".
    EXPECT_EQ(ToJson(std::vector{1.0f, 0.1f, 1.2345678f, 1e-7f, 16777216.0f}),
              "[1.0,0.1,1.234568,1e-07,16777220.0]");
    EXPECT_EQ(ToJson(json::Any::Of(Vector3(1, 0, 0))),
              R"({"x":1.0,"y":0.0,"z":0.0,"$type":"UnityEngine.Vector3"})");
    // The element is a Square in a list of Shape, so its $type has to be written for it to be read
    // back.
    EXPECT_EQ(ToJson(Shapes{std::make_shared<Square>(), nullptr}),
              R"([{"side":1.0,"name":"unnamed","parts":[],"$type":"Test.Square"},null])");
    EXPECT_EQ(ToJson(json::TypeOf<float>()), R"("System.Single")");
}

TEST_F(JsonTest, TextsArePureAsciiAndSurviveARoundTrip) {
    // The length of 9 is needed because the text ends in a zero byte, where a plain C string would
    // stop.
    const std::string text = std::string("\"\\\a\b\f\n\r\t\0", 9) + "\\a\x01ü😀";
    EXPECT_EQ(ToJson(text), R"("\"\\\a\b\f\n\r\t\0\\a\u0001\u00fc\ud83d\ude00")");
    EXPECT_EQ(FromJson<std::string>(ToJson(text)), text);
    // Broken UTF-8 becomes the replacement character, and the valid bracket after the stray byte
    // is kept. The line below reads a text that begins with a byte order mark, which is skipped.
    EXPECT_EQ(ToJson(std::string("a\xC3(\xF0")), R"("a\ufffd(\ufffd")");
    EXPECT_EQ(FromJson<std::string>("\xEF\xBB\xBF\"marked\""), "marked");
}

TEST_F(JsonTest, ExtremeNumbersSurvive) {
    const auto floats =
        FromJson<std::vector<float>>(ToJson(std::vector{NAN, INFINITY, -INFINITY, 3.402823e38f}));
    EXPECT_THAT(floats, ElementsAre(testing::IsNan(), INFINITY, -INFINITY, 3.402823e38f));
    // Numbers out of range go to the nearest limit: -1 becomes 0 and 1e30 becomes UINT32_MAX. The
    // fraction of 2.5 is dropped.
    EXPECT_THAT(
        FromJson<std::vector<std::uint32_t>>("[2.5, 1e3, -1, 1e30, 99999999999999999999, 1e-999999999999]"),
        ElementsAre(2, 1000, 0, UINT32_MAX, UINT32_MAX, 0));
}

TEST_F(JsonTest, ReadingMergesIntoTheDefaults) {
    // Names are case-sensitive, so "Count" leaves count at 7. The list [9] replaces only the first
    // of the two defaults, the empty array replaces both, and an enum is also read from its
    // number.
    const auto shorter = FromJson<Sample>(R"({"unknown":1,"array":[],"list":[9],"Count":3,"shade":0})");
    EXPECT_EQ(shorter.count, 7u);
    EXPECT_EQ(shorter.shade, Shade::Light);
    EXPECT_THAT(shorter.list, ElementsAre(9, 2));
    EXPECT_TRUE(shorter.array.empty());

    // In list the first "x" keeps the default 1, 8 replaces 2, the second "x" has no default to
    // keep and is dropped, and 6 is appended: 1, 8, 6. Of the sockets, the first is filled in
    // place, the second is made anew because its $type is another kind of Socket, and the third
    // ignores a $type that is no Socket and fills the old object.
    const auto longer = FromJson<Sample>(
        R"({"list":["x",8,"x",6],"array":["x",5],"any":{"$type":"System.Single","$content":1},
        "sockets":[{"type":"System.String"},{"$type":"Test.WideSocket"},{"$type":"Test.Square","id":"c"}]})");
    EXPECT_THAT(longer.list, ElementsAre(1, 8, 6));
    EXPECT_THAT(longer.array, ElementsAre(5));
    EXPECT_EQ(*longer.any.As<float>(), 1.0f);
    EXPECT_EQ(
        ToJson(longer.sockets),
        R"([{"id":"a","type":"System.String"},{"id":"fresh","type":null,"$type":"Test.WideSocket"},{"id":"c","type":null}])");
    EXPECT_FALSE(FromJson<Sample>(R"({"any":null})").any);
}

TEST_F(JsonTest, WhatDoesNotFitIsPassedOverSilently) {
    const auto sample =
        FromJson<Sample>(R"({"count":"3","shade":"light","list":{},"array":1,"any":1.5,"note":4,
        "sockets":[{"type":"No.Such"},{"$type":"No.Such","id":"z"}]})");
    // Nothing fitted, so the result equals the defaults. An object with an unknown $type is
    // skipped whole: its id "z" is not taken over either.
    EXPECT_EQ(ToJson(sample), ToJson(Sample()));
    EXPECT_EQ(FromJson<Shapes>(R"([{"$type":"No.Such"},3,{"$type":"Test.Square"}])").size(), 1u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(JsonTest, UnreadableTextFailsAsAWholeWithALoggedError) {
    for (const std::string& text :
         {std::string(), std::string("<html>"), std::string("[1,"), std::string("[]\0x", 4)}) {
        EXPECT_THAT(ErrorOf(text), HasSubstr("Invalid JSON"));
    }
    // The first element is fine, but one object that cannot be created makes the whole read fail.
    EXPECT_EQ(ErrorOf(R"([{"$type":"Test.Square"},{"name":"x"}])"),
              "Cannot create an instance of an interface or abstract type for Test.Shape");
    // Has to end at a nesting limit and not by using up the stack.
    EXPECT_THAT(ErrorOf(std::string(1'000'000, '[')), HasSubstr("nested deeper"));
}

TEST_F(JsonTest, ReferencesAreFollowedButCannotLoopOrExplode) {
    const auto shapes = FromJson<Shapes>(R"([{"$id":"0","$type":"Test.Square","side":3},{"$ref":"0"}])");
    EXPECT_EQ(dynamic_cast<Square&>(*shapes.at(1)).side, 3);

    // The reference points to the object that is still being read.
    EXPECT_THAT(ErrorOf(R"([{"$id":"0","$type":"Test.Square","parts":[{"$ref":"0"}]}])"), HasSubstr("loop"));
    EXPECT_THAT(ErrorOf(R"([{"$ref":"1"}])"), HasSubstr("names no object"));
    // Each square refers twice to the one before it, so the size doubles with each step. The last,
    // number 59, would unfold into 2^60 - 1 squares from a short text, and the reader has to stop
    // long before that.
    std::string doubling = R"([{"$id":"0","$type":"Test.Square"})";
    for (int i = 1; i < 60; ++i) {
        doubling +=
            fmt::format(R"(,{{"$id":"{}","$type":"Test.Square","parts":[{{"$ref":"{}"}},{{"$ref":"{}"}}]}})",
                        i, i - 1, i - 1);
    }
    EXPECT_THAT(ErrorOf(doubling + "]"), HasSubstr("too much"));
}

}  // namespace
}  // namespace quor
