#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// A bar with a text on it, whose fill can change colour and pulse. The template "Bar" has what it needs.
class ProgressBar : public Component {
public:
    // One pulse.
    void Bump() { StartRoutine(Pulse()); }
    void SetColor(Color color) { foreground.SetBackground(color); }

    Slider& slider = Widget<Slider>();
    Text& informationText = Widget<Text>("informationText");

protected:
    // How full it is, in whole percent, as health bars show it.
    static int Percent(float current, float maximum);

private:
    Routine Pulse();
    Routine ScaleTo(float height);

    Object& foreground = slider.Fill();
};

}  // namespace tarnwick
