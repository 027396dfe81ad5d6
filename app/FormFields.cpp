/*
 * Reaches edit fields by object name, carrying their text as UTF-8.
 */
#include "FormFields.h"

#include "Edit.h"
#include "Form.h"

std::string FieldText(TForm& form, const std::string& name)
{
    return form.Control<TEdit>(name.c_str())->text().toStdString();
}

// Works before the window's first showing too, since Control builds waiting controls.
void SetFieldText(TForm& form, const std::string& name, const std::string& text)
{
    form.Control<TEdit>(name.c_str())->setText(QString::fromStdString(text));
}
