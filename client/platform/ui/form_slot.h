// The slot that holds one window of the program, reached by the window's name
// (frmOV(), frmMenu(), ...): made on first use, asked whether it is loaded,
// unloaded so that the next use makes it anew.
//
// A new window is written on the kit in four steps:
//  1. A class `FrmShop : public PictureForm` (or QDialog) in <subsystem>/frm_shop.h
//     with its controls as members named as the window names them; the
//     constructor builds them with MakeControl (objectName = member name) in
//     default places. An optional `void Form_Load()` runs once right after
//     construction, an optional `void Form_Unload()` before an unload.
//  2. In frm_shop.cpp:  namespace { FormSlot<FrmShop> g_Form; }
//                      FrmShop *frmShop() { return g_Form.Get(); }
//                      bool frmShopLoaded() { return g_Form.Loaded(); }
//  3. Events: connect each control to a slot that runs its work under the one
//     guard, Guard("frmShop", "cmdBuy_Click", [&] { ShopBuy(...); }) (core/guard.h),
//     and hands the work to module functions that take data, so it is tested
//     without clicking. Check boxes and scroll bars are read and set, and
//     buttons that act on a release are wired, through platform/ui/control_values.h.
//  4. A packet handler never sets controls: it stores into the tables and calls
//     the panel's one refresh function (RefreshShopPanel()), which reads the
//     tables and sets the controls.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace ov {

template <typename Form>
class FormSlot {
public:
    // The window, made (and its Form_Load run) on the first call. The slot is
    // set before Form_Load runs, so Form_Load may reach its own window by name.
    Form *Get()
    {
        if (!form_) {
            form_ = new Form;
            if constexpr (requires(Form &f) { f.Form_Load(); })
                form_->Form_Load();
            // Every new widget asks to be polished (its style applied) when
            // events next run. A window made hidden drops those requests, the
            // ones of other widgets too: a widget is polished anyway when it
            // first shows, and one never shown costs nothing (at start-up, the
            // hidden main window's hundreds of controls).
            if (!form_->isVisible())
                QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
        }
        return form_;
    }

    // Whether the window exists now (made and not unloaded or deleted since).
    bool Loaded() const { return !form_.isNull(); }

    // Runs Form_Unload when the window has one, hides the window and deletes
    // it once the events in hand have run (an unload from inside one of its
    // own events is safe). The next Get makes a new window.
    void Unload()
    {
        if (!form_)
            return;
        Form *form = form_.data();
        if constexpr (requires(Form &f) { f.Form_Unload(); })
            form->Form_Unload();
        form_.clear();
        form->hide();
        form->deleteLater();
    }

private:
    QPointer<Form> form_;
};

} // namespace ov
