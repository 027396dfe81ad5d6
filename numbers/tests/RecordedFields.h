#pragma once

// A field port over a table of texts that records what a calculation does
// with it: the fields read, the fields written with their texts and the
// numbers behind them, and the messages shown, each in its order.

#include "numbers/FieldPort.h"

#include <QStringList>

#include <map>
#include <string>

class TRecordedFields final : public TFieldPort {
public:
    std::map<std::string, std::string> Texts;   // by field; a field not set is empty
    std::map<std::string, long double> Values;  // the numbers behind the results written, by field
    QStringList Reads;
    QStringList Writes;  // "field=text"
    QStringList Messages;

    std::string ReadField(const std::string& name) override
    {
        Reads << QString::fromStdString(name);
        return Texts[name];
    }
    void WriteField(const std::string& name, const std::string& text) override
    {
        Writes << QString::fromStdString(name) + u'=' + QString::fromStdString(text);
        Texts[name] = text;
    }
    void WriteResult(const std::string& name, const std::string& text, Extended value) override
    {
        WriteField(name, text);
        Values[name] = value.Value();
    }
    void Inform(const std::string& message) override { Messages << QString::fromStdString(message); }

    // The fields written, in their order.
    QStringList WrittenFields() const
    {
        QStringList fields;
        for (const QString& write : Writes)
            fields << write.section(u'=', 0, 0);
        return fields;
    }
};
