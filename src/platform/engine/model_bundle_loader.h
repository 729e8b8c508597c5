#pragma once

#include <string_view>

#include "platform/engine/model_template.h"

namespace quor {

// Model bundles to models; reached as `device.Share<ModelBundleLoader>()`. Any thread may call it.
class ModelBundleLoader {
public:
    virtual ~ModelBundleLoader() = default;

    // The model that is stored in `bundle` under `name`, with its pictures decoded. Throws an Error
    // that says what is wrong when there is none or the bundle is damaged or absurdly large.
    virtual ModelTemplate Load(std::string_view bundle, std::string_view name) const = 0;
};

}  // namespace quor
