#pragma once

#include "backend/TitleData.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

// One mail's row in the inbox.
class MailElement : public Component {
public:
    void SetMailElement(backend::TitleNewsItem mail);
    bool IsRead() const;
    void UpdateReadMark();

private:
    void Awake() override;

    backend::TitleNewsItem mailItem;
};

}  // namespace tarnwick
