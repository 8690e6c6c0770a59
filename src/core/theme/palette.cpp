/*
 * Turns the role list into a table of light and dark recipes and keeps a palette's current colours
 * in step with its theme. The theme's signal leads to refresh(), which resolves each role through
 * valueOf() and PaletteShade::in(), stores what differs and then notifies once.
 */
#include "core/theme/palette.h"

#include "core/theme/app_colors_extension.h"
#include "core/theme/app_theme.h"

#include <QJSEngine>

namespace tamsel {

namespace {

// A role's value in one theme: a fixed colour, or one made from the primary colour.
struct PaletteShade {
    enum Kind { Fixed, Primary, PrimaryDarker } kind = Fixed;
    QColor color;
    float amount = 1; // Primary: the opacity; PrimaryDarker: the factor in percent

    // Only the two primary kinds read the argument; a fixed shade returns its stored colour.
    QColor in(const QColor &primary) const
    {
        switch (kind) {
        case Primary:
            // As a view's Qt.rgba(primary.r, primary.g, primary.b, a).
            return amount >= 1 ? primary : QColor::fromRgbF(primary.redF(), primary.greenF(), primary.blueF(), amount);
        case PrimaryDarker:
            // The factor is a percentage for QColor::darker: 100 keeps the colour and 200 halves
            // its HSV brightness.
            return primary.darker(int(amount));
        case Fixed:
            break;
        }
        return color;
    }
};

struct PaletteRow {
    const char *name;
    PaletteShade light;
    PaletteShade dark;
};

// The value forms of palette_roles.h, as members so that the table reads them before any
// function of the same name elsewhere in the library.
struct PaletteTable {
    static PaletteShade rgb(QRgb value) { return {PaletteShade::Fixed, QColor::fromRgb(value)}; }
    // Unlike rgb(), this keeps the top byte as opacity, so 0x80000000 is black at about half
    // opacity.
    static PaletteShade argb(QRgb value) { return {PaletteShade::Fixed, QColor::fromRgba(value)}; }
    static PaletteShade rgbaF(double r, double g, double b, double a)
    {
        return {PaletteShade::Fixed, QColor::fromRgbF(float(r), float(g), float(b), float(a))};
    }
    static PaletteShade primary(double alpha) { return {PaletteShade::Primary, QColor(), float(alpha)}; }
    static PaletteShade primaryDarker(int factor) { return {PaletteShade::PrimaryDarker, QColor(), float(factor)}; }
    static PaletteShade darkCardBackground() { return {PaletteShade::Fixed, darkAppColors().cardBackground}; }

    // `over` laid over `base` by its opacity, as Qt.tint does.
    static PaletteShade tinted(const PaletteShade &base, const PaletteShade &over)
    {
        const QColor b = base.color.toRgb();
        const QColor o = over.color.toRgb();
        const qreal a = o.alphaF();
        const qreal rest = 1.0 - a;
        // White at opacity 0.25 over opaque black gives channels of 0.25 and an opacity of 0.25 +
        // 0.75 * 1 = 1.
        return {PaletteShade::Fixed, QColor::fromRgbF(o.redF() * a + b.redF() * rest, o.greenF() * a + b.greenF() * rest,
                                               o.blueF() * a + b.blueF() * rest, a + rest * b.alphaF())};
    }

    // Built on first use, in the same order as Role, so a role's number is its row.
    static const std::array<PaletteRow, AppPalette::kRoleCount> &rows()
    {
        static const std::array<PaletteRow, AppPalette::kRoleCount> table{{
#define TAMSEL_PALETTE_ROW(name, light, dark) PaletteRow{#name, light, dark},
            TAMSEL_PALETTE_ROLES(TAMSEL_PALETTE_ROW)
#undef TAMSEL_PALETTE_ROW
        }};
        return table;
    }
};

const std::array<PaletteRow, AppPalette::kRoleCount> &paletteTable()
{
    return PaletteTable::rows();
}

} // namespace

AppPalette::AppPalette(AppTheme *theme, QObject *parent) : QObject(parent), m_theme(theme)
{
    // Fills the cache before anyone can read it.
    refresh();
    connect(theme, &AppTheme::themeChanged, this, &AppPalette::refresh);
}

AppPalette *AppPalette::instance()
{
    // Deliberately a pointer that is not deleted, so no palette destructor runs at process exit.
    static AppPalette *palette = new AppPalette(AppTheme::instance());
    return palette;
}

AppPalette *AppPalette::create(QQmlEngine *, QJSEngine *)
{
    AppPalette *palette = instance();
    // Without this the QML engine would take ownership and delete the shared instance.
    QJSEngine::setObjectOwnership(palette, QJSEngine::CppOwnership);
    return palette;
}

std::unique_ptr<AppPalette> AppPalette::following(AppTheme *theme)
{
    // std::make_unique cannot reach the private constructor.
    return std::unique_ptr<AppPalette>(new AppPalette(theme));
}

const char *AppPalette::nameOf(Role role)
{
    return paletteTable()[std::size_t(role)].name;
}

QColor AppPalette::valueOf(Role role, bool dark, const QColor &primary)
{
    const PaletteRow &row = paletteTable()[std::size_t(role)];
    return (dark ? row.dark : row.light).in(primary);
}

void AppPalette::refresh()
{
    const bool dark = m_theme->darkMode();
    const QColor primary = m_theme->primaryColor();
    bool moved = false;
    for (int i = 0; i < kRoleCount; ++i) {
        const QColor value = valueOf(Role(i), dark, primary);
        if (value != m_values[std::size_t(i)]) {
            m_values[std::size_t(i)] = value;
            moved = true;
        }
    }
    // Notifying after the loop means that handlers never read a mix of old and new colours.
    if (moved)
        emit changed();
}

} // namespace tamsel
