#pragma once

#include "behaviour/value_sockets.h"
#include "util/json/convert.h"

namespace quor::behaviour {

// The tags of sockets that are by reference.
struct InReference {};
struct OutReference {};

template <class Socket, class ReferenceTag>
struct SocketConverter {
    static bool Read(json::Reader& reader, const json::Node& node, Type tag, Socket& socket) {
        if (node.kind != json::Node::Kind::Object) return false;
        // An element of the other sort replaces the default socket instead of being merged into it.
        if (const bool byReference = tag == TypeOf<ReferenceTag>(); byReference != socket.byReference) {
            socket = Socket();
            socket.byReference = byReference;
        }
        const json::Reader::Level level(reader);
        json::MemberTable table(reader, node);
        socket.Members(table);
        return true;
    }

    static void Write(json::Writer& writer, const Socket& socket) {
        writer.BeginObject();
        json::MemberTable table(writer);
        const_cast<Socket&>(socket).Members(table);
        if (socket.byReference) {
            writer.Key("$type");
            writer.Text(TypeOf<ReferenceTag>()->name);
        }
        writer.EndObject();
    }
};

}  // namespace quor::behaviour

namespace quor::json {

template <>
struct Converter<behaviour::InValue>
    : behaviour::SocketConverter<behaviour::InValue, behaviour::InReference> {};
template <>
struct Converter<behaviour::OutValue>
    : behaviour::SocketConverter<behaviour::OutValue, behaviour::OutReference> {};

}  // namespace quor::json
