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
    // The height at the top of a pulse, and the seconds of each half of it.
    const float bumpAmount = Setting("bumpAmount", 1.2f);
    const float bumpTime = Setting("bumpTime", 0.1f);
};

}  // namespace tarnwick
