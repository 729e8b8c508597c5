#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace quor {

// At most one value of each type, made at first use.
class SharedValues {
public:
    template <class T>
    T& Get() {
        for (const auto& [type, value] : values) {
            if (type == typeid(T)) return *static_cast<T*>(value.get());
        }
        const auto made = std::make_shared<T>();
        values.emplace_back(typeid(T), made);
        return *made;
    }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> values;
};

}  // namespace quor
