#pragma once
// The toolkit's own texts in the programs' language (GirderDesk and the CAD
// host's window), simplified Chinese:
// the stock buttons (是/否/取消/打开 …) and the toolkit's dialogs. Loads the
// toolkit's catalogue "wxstd" (Debian package wx3.2-i18n) and, where the
// system has a Chinese locale, switches the messages of the C library (and
// so of GTK) to it, whatever language list the session names; numbers, dates and character types keep the user's
// locale. Once per process; later calls do nothing. A window header.
class CKxDeskLanguage
{
public:
    // True when the toolkit's catalogue is loaded.
    static bool Load();
    // True once the C library's messages are Chinese (GTK's own texts too).
    static bool HasChineseMessages();
};
