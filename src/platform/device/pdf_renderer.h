#pragma once

#include <memory>
#include <string>

#include "platform/core/bitmap.h"

namespace quor {

// An open document of at least one page. Any thread may call it; rendering belongs on a worker.
class PdfDocument {
public:
    static constexpr int kLongestSide = 4096;

    virtual ~PdfDocument() = default;

    virtual int PageCount() const = 0;
    // The page, counted from 0, on white and as large as fits into that many pixels, though no side
    // exceeds kLongestSide. Throws Error when there is no such page or it is damaged.
    virtual Bitmap RenderPage(int page, int maxWidth, int maxHeight) const = 0;
};

// Any thread may call it.
class PdfRenderer {
public:
    virtual ~PdfRenderer() = default;

    // Throws Error for a file that is missing, damaged, or locked against this password.
    virtual std::shared_ptr<PdfDocument> Open(const std::string& path, const std::string& password) const = 0;
};

}  // namespace quor
