#include "BattleDocument.h"

#include "LineWriter.h"
#include "Sections.h"

#include <string>

namespace torivane::generation {

QByteArray composeBattleDocument(const setup::BattleSetup& setup, platform::RandomSource& random) {
    std::string text;
    text.reserve(32 * 1024);
    LineWriter out(text);
    out.line(0, R"(<?xml version="1.0" encoding="UTF-8"?>)");
    out.line(0, R"(<battle xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
                R"( xsi:noNamespaceSchemaLocation="battle.xsd">)");
    writePlayerAlliance(out, setup, random);
    writeEnemyAlliance(out, setup, random);
    writeBattleDescription(out, setup);
    out.line(0, "</battle>");
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace torivane::generation
