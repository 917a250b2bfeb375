#pragma once
// Controls of the hand-made windows carry their defined names (ED_VLANID,
// LV_dot1qVlanStaticEntry, ScrollBox1) as objectName, so that tests and
// tools find any control of any window by name. A form names its members
// after themselves:
//
//   VRX_NAMED(ED_VLANID, this);        // ED_VLANID = new QLineEdit(this), named "ED_VLANID"
//   VRX_NAMED(SetBtn, QStringLiteral("Set"), this);
//
// and itself after its class with NameAfterClass(this) in its constructor.
#include <QLatin1String>
#include <QWidget>
#include <type_traits>
#include <utility>

template <class Control, class... Args>
Control* NamedControl(const char* name, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)...);
    control->setObjectName(QLatin1String(name));
    return control;
}

// The objectName of a form is its class name.
inline void NameAfterClass(QObject* form)
{
    form->setObjectName(QLatin1String(form->metaObject()->className()));
}

#define VRX_NAMED(member, ...) \
    (member = NamedControl<std::remove_pointer_t<decltype(member)>>(#member __VA_OPT__(, ) __VA_ARGS__))
