#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace quor {

// The active and enabled components of one kind in a scene, oldest first, so that a frame need not
// search for them. They join in OnEnable and leave in OnDisable: `scene().Shared<EnabledSet<T>>()`.
template <class T>
class EnabledSet {
public:
    void Add(T& component) { members.emplace(component.Id(), &component); }
    void Remove(const T& component) { members.erase(component.Id()); }

    std::vector<T*> All() const {
        std::vector<T*> all;
        all.reserve(members.size());
        for (const auto& [id, component] : members) all.push_back(component);
        return all;
    }

private:
    std::map<std::uint64_t, T*> members;
};

}  // namespace quor
