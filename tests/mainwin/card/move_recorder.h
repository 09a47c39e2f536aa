// An observer standing in for the view's system move: it records which windows asked to be
// dragged and can put the window where the user's drag would leave it.
#pragma once

#include "platform/ui/application.h"

#include <QStringList>
#include <functional>

namespace card_test {

class MoveRecorder : public ui::Observer {
public:
    void formLoaded(ui::Form&) override {}
    void formUnloaded(ui::Form&) override {}
    void formChanged(ui::Form&, ui::Prop) override {}
    void controlChanged(ui::Control&, ui::Prop) override {}
    void programEnded() override {}
    void beginMove(ui::Form& f) override {
        moved << f.name();
        if (dropAt) dropAt(f);
    }
    QStringList moved;
    std::function<void(ui::Form&)> dropAt;
};

}  // namespace card_test
