#pragma once
// What the document tells its views (wxDocument::UpdateAllViews): the view
// redraws the sketch item, or passes the news on to its frame. The document
// knows no window.
#include <wx/object.h>

class CKxProject;

class CKxDeskHint : public wxObject
{
public:
    enum Kind
    {
        SketchItem,     // item, zoom: the item drawn (see OnProjectItemChanged)
        ProjectChanged, // project: the check report and summary again
        TitleChanged,   // the frame's caption follows the document's path
    };

    explicit CKxDeskHint(Kind kind, int item = 0, int zoom = 0, CKxProject* project = nullptr)
        : m_kind(kind), m_item(item), m_zoom(zoom), m_pProject(project)
    {
    }

    Kind m_kind;
    int m_item;
    int m_zoom;
    CKxProject* m_pProject;
};
