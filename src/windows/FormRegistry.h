#pragma once
// The dedicated forms the main menu can open, by class name. A form unit
// registers its class once, in its own source file:
//
//   static const FormRegistrar<TVlanStaticForm> registered;
//   static const FormRegistrar<TVlanStaticForm> registered(&VlanStaticForm); // its global instance
//   static const FormRegistrar<TAboutForm> registered({.readsOnOpen = false});
//
// The class name comes from the form's Q_OBJECT meta data, so it cannot
// differ from the class. The menu enables a form command exactly when its
// class is registered here, and opens it with open(): created with the
// menu's window as owner, objectName set to the class name, caption set to
// the command's title, ": " and the device address (unless the command
// keeps the form's own caption), the form's global instance reference set
// while it is open, shown modally, its bindings released, the reference
// cleared and the form destroyed after it closes.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

struct MenuCommand;

struct FormOptions {
    // False for forms that show no device data when they open (the About
    // box): nothing is read, so there is no first read to wait for.
    bool readsOnOpen = true;
};

struct FormRegistration {
    QString formClass;
    std::function<QDialog*(QWidget* owner)> create;
    FormOptions options;
    // Points the form's global instance reference at the form (null: clears
    // it); empty for forms without one.
    std::function<void(QDialog* form)> setInstance;
};

class FormRegistry {
public:
    // Adds a form class; a second registration of the same class is
    // refused (false) and leaves the first in place.
    static bool add(FormRegistration registration);
    static const FormRegistration* find(const QString& formClass);
    static bool has(const QString& formClass) { return find(formClass) != nullptr; }
    // Every registered class, sorted.
    static QStringList formClasses();

    // Whether the menu can open the command: a form command whose class is
    // registered.
    static bool canOpen(const MenuCommand& command);
    // The form of the command, made as open() makes it but not shown: for
    // callers that show it themselves. Null when the class is unknown.
    static QDialog* create(const MenuCommand& command, const QString& deviceAddress, QWidget* owner);
    // Runs the form of the command by the rule above; returns the dialog's
    // result, or -1 when the class is not registered. Exceptions of the
    // form's constructor pass to the caller.
    static int open(const MenuCommand& command, const QString& deviceAddress, QWidget* owner);
};

// One line in a form's unit registers it (see the top of this file).
template <class Form>
class FormRegistrar {
public:
    explicit FormRegistrar(FormOptions options = {}) : FormRegistrar(nullptr, options) {}
    // instance: the form's global instance reference.
    explicit FormRegistrar(Form** instance, FormOptions options = {})
    {
        FormRegistration registration{QString::fromLatin1(Form::staticMetaObject.className()),
                                      [](QWidget* owner) -> QDialog* { return new Form(owner); }, options, {}};
        if (instance)
            registration.setInstance = [instance](QDialog* form) { *instance = static_cast<Form*>(form); };
        FormRegistry::add(std::move(registration));
    }
};
