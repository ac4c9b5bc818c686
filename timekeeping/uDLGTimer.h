#pragma once
// TfrmDLGTimer: the "Edit Timer" dialog, three fields for hours, minutes and
// seconds. It holds no logic of its own: the controller fills the fields,
// runs it modally and reads them back (SetTimer.cpp).

#include <QDialog>

#include <cstdint>
#include <memory>

namespace Ui {
class TfrmDLGTimer;
}

class TfrmDLGTimer : public QDialog {
    Q_OBJECT
public:
    // The largest hour count the dialog takes: with 59 minutes and 59 seconds
    // on top, the period in milliseconds must still fit a signed 32-bit field.
    static constexpr int MaxHours = 595;
    // The longest period the dialog makes, in milliseconds (595:59:59).
    static constexpr int32_t LongestPeriodMs = MaxHours * 3600000 + 59 * 60000 + 59 * 1000;

    explicit TfrmDLGTimer(QWidget* AOwner);
    ~TfrmDLGTimer() override;

    std::unique_ptr<Ui::TfrmDLGTimer> ui;
};

static_assert(int64_t{TfrmDLGTimer::MaxHours} * 3600000 + 59 * 60000 + 59 * 1000 <= INT32_MAX,
              "the longest period the dialog accepts must fit the countdown's 32-bit field");
static_assert(int64_t{TfrmDLGTimer::MaxHours + 1} * 3600000 + 59 * 60000 + 59 * 1000 > INT32_MAX,
              "the hour bound should be the largest that always fits");
