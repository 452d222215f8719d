#pragma once

class QWidget;

namespace torivane::ui {

enum class Screen { Map, Army, Faction };

// Shows the controls of `screen` and hides the other screen-dependent controls. On the army
// screen only the targeted side's list shows. Controls that every screen shows are not
// touched.
void showScreen(QWidget& form, Screen screen, bool playerTargeted);

} // namespace torivane::ui
