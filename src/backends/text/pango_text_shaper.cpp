#include "backends/text/pango_text_shaper.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

namespace quor {
namespace {

// Everything is shaped at this one size, so that Pango loads each cut of a font only once.
constexpr int kEm = 32 * PANGO_SCALE;
// Pango's lengths are ints; even a text without a width wraps before they overflow.
constexpr float kWidestLine = 30000;
constexpr int kLargestPicture = 2048;
// Pango's time grows with the square of a text's length, so it gets one paragraph at a time, and a
// paragraph or a word of more bytes than these is broken up.
constexpr std::size_t kLongestPiece = 6000;
constexpr std::size_t kLongestWord = 800;
// Within a word, Pango's time grows with its length times its lines, so in a narrow box a word is
// broken up sooner: after as many bytes to an em of the width as make at least three lines of the
// narrowest letters. A piece that was broken up ends before its last line, which begins the next
// piece, so the lines are the same as in one piece.
constexpr float kWordBytesPerEm = 16;
constexpr std::size_t kShortestWord = 16;

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};
template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;
using FontOptions = Owned<cairo_font_options_t, cairo_font_options_destroy>;

FontOptions Unhinted() {
    FontOptions options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    return options;
}

float InEms(int length) {
    return float(length) / kEm;
}

// The most bytes of one word that Pango gets at once, for lines of that many ems.
std::size_t LongestWordFor(float width) {
    return width < float(kLongestWord) / kWordBytesPerEm
               ? std::max(kShortestWord, std::size_t(std::max(width, 0.0f) * kWordBytesPerEm))
               : kLongestWord;
}

// As much of the front of `text` as Pango may get: up to a blank, or else to a whole character.
std::string_view Limited(std::string_view text, std::size_t longestWord) {
    std::size_t word = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i - 1] == ' ') word = i;
        if (i > kLongestPiece) return text.substr(0, word);
        if (i - word >= longestWord)
            return text.substr(0, std::size_t(g_utf8_prev_char(&text[i]) - text.data()));
    }
    return text;
}

// For the piece of the text from `begin` to `end`.
void SetEmphases(PangoLayout* layout, const std::vector<Emphasis>& emphases, std::size_t begin,
                 std::size_t end) {
    const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    const auto first = std::ranges::upper_bound(emphases, begin, {}, &Emphasis::end);
    const auto last = std::ranges::lower_bound(first, emphases.end(), end, {}, &Emphasis::begin);
    for (const Emphasis& emphasis : std::span(first, last)) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = guint(std::max(emphasis.begin, begin) - begin);
            attribute->end_index = guint(emphasis.end - begin);
            pango_attr_list_insert(list.get(), attribute);
        };
        if (emphasis.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (emphasis.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    }
    // A link or an address that has to be broken must not gain a hyphen.
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout, list.get());
}

}  // namespace

struct PangoTextShaper::Fonts {
    struct Cut {
        Owned<PangoFontDescription, pango_font_description_free> description;
        int ascent = 0, descent = 0;
    };

    Fonts() {
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
        pango_context_set_language(context.get(), pango_language_from_string("en"));
    }

    const Cut& CutOf(const Font& font) {
        Cut& cut = cuts[font];
        if (cut.description) return cut;
        cut.description.reset(pango_font_description_new());
        PangoFontDescription* description = cut.description.get();
        pango_font_description_set_family(description, font.family.c_str());
        pango_font_description_set_weight(description, PangoWeight(font.weight));
        pango_font_description_set_style(description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_font_description_set_absolute_size(description, kEm);
        if (const Owned<PangoFont> loaded{pango_context_load_font(context.get(), description)}) {
            hb_font_extents_t extents{};
            hb_font_get_h_extents(pango_font_get_hb_font(loaded.get()), &extents);
            cut.ascent = extents.ascender;
            cut.descent = -extents.descender;
        }
        return cut;
    }

    std::uint32_t FaceOf(PangoFont* font) {
        const auto known = std::ranges::find(faces, font, &Owned<PangoFont>::get);
        if (known != faces.end()) return std::uint32_t(known - faces.begin());
        faces.emplace_back(g_object_ref(font));
        return std::uint32_t(faces.size() - 1);
    }

    ShapedLine Read(const PangoLayoutLine& source, std::size_t offset) {
        ShapedLine line{.begin = offset + std::size_t(source.start_index),
                        .end = offset + std::size_t(source.start_index + source.length)};
        for (const GSList* link = source.runs; link; link = link->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
            if (!run.item->analysis.font) continue;
            const std::uint32_t face = FaceOf(run.item->analysis.font);
            for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
                const auto [index, geometry, attributes] = run.glyphs->glyphs[i];
                // What no font has shows as the font's own box for a missing glyph.
                line.glyphs.push_back({{face, index & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : index},
                                       line.width + InEms(geometry.x_offset),
                                       -InEms(geometry.y_offset),
                                       InEms(geometry.width),
                                       offset + std::size_t(run.item->offset + run.glyphs->log_clusters[i])});
                line.width += InEms(geometry.width);
            }
        }
        return line;
    }

    FontOptions options = Unhinted();
    Owned<PangoFontMap> map{pango_cairo_font_map_new()};
    Owned<PangoContext> context{pango_font_map_create_context(map.get())};
    std::map<Font, Cut> cuts;
    std::vector<Owned<PangoFont>> faces;
};

std::jthread ReadFontConfigurationAhead() {
    // Fontconfig sets its configuration up once, whichever thread asks first.
    return std::jthread([] { FcInit(); });
}

PangoTextShaper::PangoTextShaper() = default;

PangoTextShaper::~PangoTextShaper() = default;

ShapedText PangoTextShaper::Shape(const ShapeRequest& request) {
    if (!fonts) fonts = std::make_unique<Fonts>();
    const Fonts::Cut& cut = fonts->CutOf(request.font);
    const Owned<PangoLayout> owned(pango_layout_new(fonts->context.get()));
    PangoLayout* layout = owned.get();
    pango_layout_set_font_description(layout, cut.description.get());
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(
        layout, int((request.width < kWidestLine ? std::max(request.width, 0.0f) : kWidestLine) * kEm));
    if (request.maxLines > 0) {
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        pango_layout_set_height(layout,
                                int((std::min(request.maxLines, 10000) + 0.5) * (cut.ascent + cut.descent)));
    }

    ShapedText shaped{.ascent = InEms(cut.ascent), .descent = InEms(cut.descent)};
    const std::string_view text = request.text;
    const std::size_t longestWord = LongestWordFor(request.width);
    for (std::size_t begin = 0; begin <= text.size();) {
        // For its ellipsis, a text of few lines must stay in one piece.
        const std::size_t end =
            request.maxLines > 0 ? text.size() : std::min(text.find('\n', begin), text.size());
        std::string_view piece = Limited(text.substr(begin, end - begin), longestWord);
        const bool broken = begin + piece.size() < end;
        std::size_t next = broken ? begin + piece.size() : end + 1;
        if (piece.ends_with('\r')) piece.remove_suffix(1);

        pango_layout_set_text(layout, piece.empty() ? "" : piece.data(), int(piece.size()));
        SetEmphases(layout, request.emphases, begin, begin + piece.size());
        const GSList* lines = pango_layout_get_lines_readonly(layout);
        for (const GSList* link = lines; link; link = link->next) {
            const auto& line = *static_cast<const PangoLayoutLine*>(link->data);
            if (broken && !link->next && link != lines) {
                next = begin + std::size_t(line.start_index);
                break;
            }
            shaped.lines.push_back(fonts->Read(line, begin));
            shaped.width = std::max(shaped.width, shaped.lines.back().width);
            if (int(shaped.lines.size()) == request.maxLines) return shaped;
        }
        if (request.maxLines > 0) break;
        begin = next;
    }
    if (shaped.lines.empty()) shaped.lines.emplace_back();
    return shaped;
}

GlyphPicture PangoTextShaper::Rasterize(GlyphId glyph, float pixelSize, float shift) {
    if (!fonts || glyph.face >= fonts->faces.size() || glyph.index == PANGO_GLYPH_EMPTY || !(pixelSize > 0))
        return {};
    cairo_scaled_font_t* font =
        pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(fonts->faces[glyph.face].get()));
    if (!font) return {};
    const cairo_glyph_t outline{glyph.index, 0, 0};
    const double scale = double(pixelSize) * PANGO_SCALE / kEm;

    // The outline is filled as a path, since Cairo would put a glyph on whole pixels.
    using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
    using Pen = Owned<cairo_t, cairo_destroy>;
    const Surface nowhere(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const Pen tracer(cairo_create(nowhere.get()));
    cairo_set_scaled_font(tracer.get(), font);
    cairo_set_tolerance(tracer.get(), 0.05 / scale);
    cairo_glyph_path(tracer.get(), &outline, 1);
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(tracer.get(), &left, &top, &right, &bottom);
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(tracer.get()));

    GlyphPicture picture{int(std::floor(left * scale + shift)), -int(std::floor(top * scale))};
    picture.width = int(std::ceil(right * scale + shift)) - picture.left;
    picture.height = int(std::ceil(bottom * scale)) + picture.top;
    if (left >= right || top >= bottom || std::max(picture.width, picture.height) > kLargestPicture)
        return {};

    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, picture.width, picture.height));
    const Pen pen(cairo_create(surface.get()));
    cairo_translate(pen.get(), shift - picture.left, picture.top);
    cairo_scale(pen.get(), scale, scale);
    cairo_append_path(pen.get(), path.get());
    cairo_fill(pen.get());
    cairo_surface_flush(surface.get());
    const std::uint8_t* row = cairo_image_surface_get_data(surface.get());
    for (int y = 0; row && y < picture.height; ++y, row += cairo_image_surface_get_stride(surface.get()))
        picture.coverage.insert(picture.coverage.end(), row, row + picture.width);
    return picture;
}

}  // namespace quor
