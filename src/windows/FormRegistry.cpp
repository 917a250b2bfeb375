#include "windows/FormRegistry.h"

#include "data/MenuCommand.h"
#include "generator/WindowBindings.h"

#include <QMap>
#include <QPointer>

namespace {

// Filled by the registrars while the program starts, read afterwards.
QMap<QString, FormRegistration>& registrations()
{
    // As a function-local static, the map is built on first use, so registrars in any file can add
    // to it during static initialisation whatever their order.
    static QMap<QString, FormRegistration> map;
    return map;
}

} // namespace

bool FormRegistry::add(FormRegistration registration)
{
    auto& map = registrations();
    // An empty name, a missing factory or a name already present is refused, so the first
    // registration under a name is the one kept.
    if (registration.formClass.isEmpty() || !registration.create || map.contains(registration.formClass))
        return false;
    // The name is copied first because the registration is moved into the map on the next line.
    const QString name = registration.formClass;
    map.insert(name, std::move(registration));
    return true;
}

const FormRegistration* FormRegistry::find(const QString& formClass)
{
    const auto& map = registrations();
    const auto it = map.constFind(formClass);
    return it == map.constEnd() ? nullptr : &it.value();
}

QStringList FormRegistry::formClasses()
{
    return registrations().keys(); // QMap keeps them sorted
}

bool FormRegistry::canOpen(const MenuCommand& command)
{
    // A command qualifies only if it opens a form, names a class, and that class is registered.
    return command.opens == MenuOpens::Form && command.formClass && has(QString::fromLatin1(command.formClass));
}

QDialog* FormRegistry::create(const MenuCommand& command, const QString& deviceAddress, QWidget* owner)
{
    if (!canOpen(command))
        return nullptr;
    const FormRegistration* registration = find(QString::fromLatin1(command.formClass));
    QDialog* form = registration->create(owner);
    form->setObjectName(registration->formClass);
    // For example, the title "Ports" gives "Ports: " followed by deviceAddress. Commands marked
    // keepsOwnCaption, or without a title, keep the form's own caption.
    if (!command.keepsOwnCaption && command.title)
        form->setWindowTitle(QString::fromUtf8(command.title) + QStringLiteral(": ") + deviceAddress);
    return form;
}

int FormRegistry::open(const MenuCommand& command, const QString& deviceAddress, QWidget* owner)
{
    QDialog* made = create(command, deviceAddress, owner);
    // -1 means the command could not open a form; otherwise the result is exec's return value.
    if (!made)
        return -1;
    const FormRegistration* registration = find(QString::fromLatin1(command.formClass));
    // The QPointer becomes null if the dialog is deleted while running, so Ending then skips the
    // bindings, and deleting null does nothing.
    QPointer<QDialog> form(made);

    // However the form ends (closed, or an exception from one of its
    // handlers), its bindings are released, its global reference cleared
    // and the form destroyed.
    struct Ending {
        const FormRegistration* registration;
        QPointer<QDialog>& form;
        // Ending is a local object, so this destructor runs both when exec returns and when an
        // exception leaves open.
        ~Ending()
        {
            if (form) {
                if (WindowBindings* bindings = WindowBindings::of(form))
                    bindings->release();
            }
            if (registration->setInstance)
                registration->setInstance(nullptr);
            delete form.data();
        }
    } ending{registration, form};

    // The instance is set before exec so that code running during the modal loop can reach the
    // form. Ending resets it to null.
    if (registration->setInstance)
        registration->setInstance(made);
    return made->exec();
}
