#include "Alliance.h"

#include "Tables.h"

#include <string>

namespace torivane::generation {

void writeAlliance(LineWriter& out, const AllianceText& text, std::string_view factionXml,
                   const std::function<void()>& writeUnits) {
    out.line(1, text.openingLine);
    if (text.computerControlled) {
        out.line(2, "<non_playable></non_playable>");
        out.line(2, "<deploys_first></deploys_first>");
    }
    out.line(2, "<army>");
    out.line(4, "<faction>" + std::string(factionXml) + "</faction>");
    out.line(4, "<deployment_area>");
    for (const std::string_view corner : text.deploymentArea)
        out.line(5, corner);
    out.line(5, "<orientation radians=\"" + std::string(text.deploymentOrientation) + "\"/>");
    out.line(4, "</deployment_area>");
    out.line(4, text.cameraStart);
    out.line(4, text.cameraTarget);
    if (!text.aiHint.empty())
        out.line(4, text.aiHint);
    writeUnits();
    out.lineThenEmpty(2, "</army>");
    out.line(2, "<victory_condition>");
    out.line(3, "<kill_or_rout_enemy></kill_or_rout_enemy>");
    out.lineThenEmpty(2, "</victory_condition>");
    out.line(2, text.routPosition);
    out.lineThenEmpty(1, "</alliance>");
}

} // namespace torivane::generation
