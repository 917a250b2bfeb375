#pragma once
// Notes whether a progress dialog came up and what it said, and leaves it
// to close itself. What it notes lives on the heap: a watch whose dialog
// never came keeps looking after its test has ended.
#include "panel/progress.h"
#include "support/ModalWindowTimer.h"

#include <QString>
#include <memory>

struct ProgressWatch {
    bool shown = false;
    QString caption;
    QString prompt;

    // objectName: "ProgressForm" or "ProgressForm2".
    static std::shared_ptr<ProgressWatch> start(const QString& objectName)
    {
        auto watch = std::make_shared<ProgressWatch>();
        ModalWindowTimer::whenShown(objectName, [watch](QWidget* window) {
            watch->shown = true;
            watch->caption = window->windowTitle();
            if (auto* progress = qobject_cast<TProgressForm*>(window))
                watch->prompt = progress->LB_Prompt->text();
        });
        return watch;
    }
};
