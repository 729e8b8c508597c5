#pragma once

namespace quor::json {

class MemberTable;
class Reader;
class Writer;
struct Node;
struct TypeInfo;

// Base of the records that may stand in for one another behind a pointer, told apart by "$type".
// A derived class lists its own members first and then calls its base's Members.
class Polymorphic {
public:
    virtual ~Polymorphic() = default;
    virtual void Members(MemberTable&) {}
};

}  // namespace quor::json
