/*
 * Runs text commands against a Driver and answers each with a JSON object. Execute splits a line
 * into a name and an argument, looks the name up in kCommands and calls the function with a Call,
 * which carries the driver, the argument and the answer to fill. Commands report failure by
 * throwing. Execute turns that into an answer with "ok" false and the reason, so callers get the
 * same form either way.
 */
#include "drive/commands.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/core/errors.h"
#include "platform/device/image_codec.h"

namespace quor::drive {
namespace {

// Writes one JSON object: the constructor opens it with "ok", Add appends members and Finish
// closes it. Finish comes last and only once, since nothing may follow the closing brace.
class Answer {
public:
    explicit Answer(bool ok) {
        writer.StartObject();
        writer.Key("ok");
        writer.Bool(ok);
    }

    template <class Value>
    void Add(const char* key, const Value& value) {
        writer.Key(key);
        Write(value);
    }

    std::string Finish() {
        writer.EndObject();
        return buffer.GetString();
    }

private:
    void Write(const std::string& text) { writer.String(text.data(), text.size()); }
    void Write(float number) {
        // JSON has no NaN or infinity, so these become null. Formatting the float itself prints
        // 0.1, where widening it to double would print 0.10000000149011612. Adding zero turns -0
        // into 0.
        const std::string text = std::isfinite(number) ? fmt::format("{}", number + 0.0f) : "null";
        writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }
    void Write(Vector3 vector) { Write(std::vector{vector.x, vector.y, vector.z}); }
    void Write(std::optional<Vector2> point) {
        if (point) return Write(std::vector{point->x, point->y});
        writer.Null();
    }
    template <class Item>
    void Write(const std::vector<Item>& items) {
        writer.StartArray();
        for (const Item& item : items) Write(item);
        writer.EndArray();
    }

    rapidjson::StringBuffer buffer;
    // Declared after the buffer, which it needs when it is made.
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

// One command being run.
struct Call {
    template <class... Values>
    void Read(const char* form, Values&... values) const {
        std::istringstream words(argument);
        std::string surplus;
        // After the values it tries for one more word, so for SECONDS both "x" and "1 2" are
        // refused.
        if (!(words >> ... >> values) || words >> surplus) throw Error(name + " takes " + form);
    }
    const std::string& Text() const {
        if (argument.empty()) throw Error(name + " needs an argument");
        // The whole rest of the line, spaces included.
        return argument;
    }

    Driver& driver;
    std::string name;
    std::string argument;
    // Starts as a success; when the command throws, it is dropped with what it holds.
    Answer answer{true};
};

void Wait(Call& call) {
    double seconds = 0;
    call.Read("SECONDS", seconds);
    call.driver.Wait(seconds);
}

void SetPatience(Call& call) {
    double seconds = 0;
    call.Read("SECONDS", seconds);
    // Put as a negation so that NaN, which fails both comparisons, is refused too. The limit is
    // 86400 seconds.
    if (!(seconds > 0 && seconds <= 24 * 3600)) throw Error("Patience lasts from a moment to a day");
    call.driver.patience = seconds;
}

void TouchScreen(Call& call) {
    static const std::map<std::string, TouchPhase> kPhases{
        {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};
    int finger = 0;
    std::string phase;
    Vector2 point;
    call.Read("FINGER down|move|up X Y", finger, phase, point.x, point.y);
    // Checked before `at`, whose own exception would not say which words are allowed.
    if (!kPhases.contains(phase)) throw Error("A finger goes down, move or up, not " + phase);
    call.driver.Touch(finger, kPhases.at(phase), point);
}

void Find(Call& call) {
    const FoundObject found = call.driver.Find(call.Text());
    call.answer.Add("position", found.position);
    call.answer.Add("euler", found.euler);
    call.answer.Add("scale", found.scale);
    // A point without a value is written as null.
    call.answer.Add("screen", found.screen);
}

void Shot(Call& call) {
    // The picture is taken and encoded before the file is opened, so a failure here does not empty
    // an existing file.
    const std::string png = call.driver.engine().device.Get<ImageCodec>().EncodePng(call.driver.Shot());
    std::ofstream file(call.Text(), std::ios::binary);
    // The flush brings out write errors, such as a full disk, before the check.
    if (!(file << png << std::flush)) throw Error("Cannot write " + call.Text());
}

// Lambdas without captures convert to plain function pointers, so they can stand beside named
// functions. Those that do not read the argument, such as "back", ignore it.
const std::map<std::string, void (*)(Call&)> kCommands{
    {"wait", Wait},
    {"until", [](Call& call) { call.driver.Until(call.Text()); }},
    {"until-log", [](Call& call) { call.driver.UntilLog(call.Text()); }},
    {"tap", [](Call& call) { call.driver.Tap(call.Text()); }},
    {"touch", TouchScreen},
    {"type", [](Call& call) { call.driver.Type(call.Text()); }},
    {"back", [](Call& call) { call.driver.Back(); }},
    {"pause", [](Call& call) { call.driver.Pause(); }},
    {"resume", [](Call& call) { call.driver.Resume(); }},
    {"texts", [](Call& call) { call.answer.Add("texts", call.driver.Texts()); }},
    {"find", Find},
    {"shot", Shot},
    {"camera", [](Call& call) { call.driver.SetCamera(call.Text()); }},
    {"network", [](Call& call) { call.driver.SetNetwork(call.Text()); }},
    {"location", [](Call& call) { call.driver.SetLocation(call.Text()); }},
    {"opened", [](Call& call) { call.answer.Add("urls", call.driver.Opened()); }},
    {"patience", SetPatience},
};

}  // namespace

// The catch covers the whole body, so an unknown name and a failing command end alike. What the
// driver did before the exception stays done.
std::string Execute(Driver& driver, const std::string& line) try {
    const std::size_t space = line.find(' ');
    // "touch 0 down 5 9" becomes "touch" and "0 down 5 9". Without a space the whole line is the
    // name and the argument is empty.
    Call call{driver, line.substr(0, space), space == line.npos ? "" : line.substr(space + 1)};
    const auto command = kCommands.find(call.name);
    if (command == kCommands.end()) throw Error("There is no command " + call.name);
    command->second(call);
    return call.answer.Finish();
} catch (...) {
    // A new answer, because `call` is out of scope here and its answer already says "ok" is true.
    Answer failure(false);
    failure.Add("error", Describe(std::current_exception()));
    return failure.Finish();
}

}  // namespace quor::drive
