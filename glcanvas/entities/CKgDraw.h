#pragma once
// The object through which the drawing generators create entities on the
// OpenGL back-end, bound to a drawing database it does not own.
class CKgDatabase;

class CKgDraw
{
public:
    CKgDraw() = default;
    explicit CKgDraw(CKgDatabase* database) : m_database(database) {}
    virtual ~CKgDraw() = default;

    // A new unbound object (the dynamic-creation function).
    static CKgDraw* CreateObject() { return new CKgDraw(); }
    // Binds, or with null unbinds; 0.
    int AttachDatabase(CKgDatabase* database)
    {
        m_database = database;
        return 0;
    }
    CKgDatabase* Database() const { return m_database; }

private:
    CKgDatabase* m_database = nullptr;
};
