#pragma once
// The two copy directions of a sheet data class's field list. A data class
// lists its fields once, each its own member beside the project value it
// edits, in a VisitFields(data, project, f); SetSheetData visits them with
// KxReadField, GetSheetData with KxWriteField, so the directions never drift
// apart.

struct KxReadField
{
    template <class Field, class Value>
    void operator()(Field& field, const Value& value) const
    {
        field = value;
    }
};

struct KxWriteField
{
    template <class Field, class Value>
    void operator()(const Field& field, Value& value) const
    {
        value = field;
    }
};
