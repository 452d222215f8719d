#include "Tables.h"

#include <QCoreApplication>

#include <algorithm>

namespace torivane::setup {

const UnitType* findUnitByPicture(std::string_view picture) {
    const auto it = std::find_if(UnitCatalogue.begin(), UnitCatalogue.end(),
                                 [picture](const UnitType& u) { return u.Picture == picture; });
    return it == UnitCatalogue.end() ? nullptr : &*it;
}

const UnitType* findUnitByKey(QStringView unitKey) {
    const auto it =
        std::find_if(UnitCatalogue.begin(), UnitCatalogue.end(),
                     [unitKey](const UnitType& u) { return unitKey == toQString(u.UnitKey); });
    return it == UnitCatalogue.end() ? nullptr : &*it;
}

const FactionType* findFaction(QStringView key) {
    const auto it = std::find_if(FactionList.begin(), FactionList.end(),
                                 [key](const FactionType& f) { return key == toQString(f.Key); });
    return it == FactionList.end() ? nullptr : &*it;
}

const MapType* findMap(QStringView caption) {
    const auto it = std::find_if(BattleMap.begin(), BattleMap.end(), [caption](const MapType& m) {
        return caption == toQString(m.Caption);
    });
    return it == BattleMap.end() ? nullptr : &*it;
}

namespace {
// The tables' texts are literals, so their views end where a C string would.
QString translated(const char* context, std::string_view text) {
    return QCoreApplication::translate(context, text.data());
}
} // namespace

QString readableName(const UnitType& unit) {
    return translated("Units", unit.ReadableName);
}

QString readableName(const FactionType& faction) {
    return translated("Clans", faction.ReadableName);
}

QString caption(const MapType& map) {
    return translated("Maps", map.Caption);
}

QString purpose(const TemplateArchive& archive) {
    return translated("TemplateArchives", archive.Purpose);
}

} // namespace torivane::setup
