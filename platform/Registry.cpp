#include "Registry.h"

#include "CodePage.h"
#include "FileStamp.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char* const kHeader = "boxgirder-registry 1";

struct Value
{
    std::wstring name;
    CRegistryValue data;
};

struct Key
{
    std::wstring name;
    std::vector<Value> values;
    std::vector<std::unique_ptr<Key>> subkeys;
};

// Key and value names compare without case: ASCII, Latin-1 and basic
// Cyrillic/Greek letters fold, independent of the process's locale.
wchar_t Fold(wchar_t c)
{
    if ((c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9))
        return static_cast<wchar_t>(c + 0x20);
    if (c >= 0x410 && c <= 0x42F)
        return static_cast<wchar_t>(c + 0x20);
    return c;
}

bool SameName(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    return true;
}

// Splits "A\B\C" into its names, views into `path`; empty names (doubled,
// leading or trailing backslashes) are dropped.
std::vector<std::wstring_view> SplitPath(std::wstring_view path)
{
    std::vector<std::wstring_view> parts;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t end = path.find(L'\\', start);
        if (end == std::wstring_view::npos)
            end = path.size();
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// K is Key, or const Key for a tree shared by readers.
template <class K>
K* FindChild(K& key, std::wstring_view name)
{
    for (auto& k : key.subkeys)
        if (SameName(k->name, name))
            return k.get();
    return nullptr;
}

template <class K>
K* FindKey(K& root, const std::vector<std::wstring_view>& parts)
{
    K* key = &root;
    for (const auto& p : parts)
        if (!(key = FindChild(*key, p)))
            return nullptr;
    return key;
}

Key& MakeKey(Key& root, const std::vector<std::wstring_view>& parts)
{
    Key* key = &root;
    for (const auto& p : parts)
    {
        Key* child = FindChild(*key, p);
        if (!child)
        {
            key->subkeys.push_back(std::make_unique<Key>());
            child = key->subkeys.back().get();
            child->name = p;
        }
        key = child;
    }
    return *key;
}

template <class K>
auto* FindValue(K& key, std::wstring_view name)
{
    for (auto& v : key.values)
        if (SameName(v.name, name))
            return &v;
    return static_cast<decltype(&key.values.front())>(nullptr);
}

// ---- file form: one line per key ("key <path>") and per value
// ("sz|expand_sz|dword <name>=<data>"), UTF-8, with % escapes for '%', '='
// and control characters.

std::string Escape(const std::wstring& text)
{
    std::string out;
    for (unsigned char c : CodePage::WideToUtf8(text))
    {
        if (c < 0x20 || c == '%' || c == '=' || c == 0x7F)
        {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
        else
            out.push_back(static_cast<char>(c));
    }
    return out;
}

bool Unescape(std::string_view text, std::wstring& out)
{
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            bytes.push_back(text[i]);
            continue;
        }
        if (i + 2 >= text.size())
            return false;
        const auto hexValue = [](char h) -> int {
            if (h >= '0' && h <= '9') return h - '0';
            if (h >= 'A' && h <= 'F') return h - 'A' + 10;
            if (h >= 'a' && h <= 'f') return h - 'a' + 10;
            return -1;
        };
        const int hi = hexValue(text[i + 1]);
        const int lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0)
            return false;
        bytes.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    out = CodePage::Utf8ToWide(bytes);
    return true;
}

void WriteKey(const Key& key, const std::wstring& path, std::string& out)
{
    if (!path.empty())
        out += "key " + Escape(path) + "\n";
    for (const auto& v : key.values)
    {
        const CRegistryValue& d = v.data;
        if (d.type == REG_DWORD)
            out += "dword " + Escape(v.name) + "=" + std::to_string(d.number) + "\n";
        else
            out += std::string(d.type == REG_EXPAND_SZ ? "expand_sz " : "sz ") + Escape(v.name) + "=" +
                   Escape(d.text.str()) + "\n";
    }
    for (const auto& k : key.subkeys)
        WriteKey(*k, path.empty() ? k->name : path + L"\\" + k->name, out);
}

// Parses the file; false when it is damaged.
bool Parse(const std::string& text, Key& root)
{
    size_t pos = 0;
    bool first = true;
    Key* current = &root;
    while (pos < text.size())
    {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos)
            return false; // every line ends with a line feed: a cut file
        const std::string_view line(text.data() + pos, nl - pos);
        pos = nl + 1;
        if (first)
        {
            if (line != kHeader)
                return false;
            first = false;
            continue;
        }
        const size_t space = line.find(' ');
        if (space == std::string_view::npos)
            return false;
        const std::string_view kind = line.substr(0, space);
        const std::string_view rest = line.substr(space + 1);
        if (kind == "key")
        {
            std::wstring path;
            if (!Unescape(rest, path))
                return false;
            const auto parts = SplitPath(path);
            if (parts.empty())
                return false;
            current = &MakeKey(root, parts);
            continue;
        }
        const size_t eq = rest.find('=');
        if (eq == std::string_view::npos)
            return false;
        Value v;
        if (!Unescape(rest.substr(0, eq), v.name))
            return false;
        const std::string_view data = rest.substr(eq + 1);
        if (kind == "dword")
        {
            if (data.empty() || data.size() > 10)
                return false;
            unsigned long long n = 0;
            for (char c : data)
            {
                if (c < '0' || c > '9')
                    return false;
                n = n * 10 + static_cast<unsigned>(c - '0');
            }
            if (n > 0xFFFFFFFFull)
                return false;
            v.data = CRegistryValue::Dword(static_cast<DWORD>(n));
        }
        else if (kind == "sz" || kind == "expand_sz")
        {
            std::wstring s;
            if (!Unescape(data, s))
                return false;
            v.data = kind == "sz" ? CRegistryValue::String(CString(s)) : CRegistryValue::ExpandString(CString(s));
        }
        else
            return false;
        if (Value* old = FindValue(*current, v.name))
            *old = std::move(v);
        else
            current->values.push_back(std::move(v));
    }
    return !first;
}

void WarnOnce(const std::string& path, const char* what)
{
    static std::mutex mutex;
    static std::set<std::string> warned;
    std::lock_guard<std::mutex> lock(mutex);
    if (warned.insert(path + what).second)
        std::fprintf(stderr, "registry: %s hive %s reads as empty\n", what, path.c_str());
}

std::string Executable()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

// An edit in place within one tick of the file system's clock leaves the
// time as it was, so a version is only trusted once its time lies a margin
// before the moment it was stamped: 0.1 s, or 2 s where times are whole
// seconds.
bool Settled(const FileStamp& stamp, const timespec& stampedAt)
{
    const long long margin = stamp.modifiedNanoseconds == 0 ? 2'000'000'000LL : 100'000'000LL;
    const long long age = (stampedAt.tv_sec - stamp.modifiedSeconds) * 1'000'000'000LL +
                          (stampedAt.tv_nsec - stamp.modifiedNanoseconds);
    return age > margin;
}

// One locked session on a hive file: loads it, and for changes writes it
// back through a temporary file and a rename.
class Hive
{
public:
    Hive(const std::string& path, bool forWriting) : m_path(path)
    {
        if (m_path.empty())
            return;
        if (forWriting)
        {
            std::error_code ec;
            std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ec);
        }
        const std::string lockPath = m_path + ".lock";
        m_lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_lockFd < 0 && !forWriting)
            m_lockFd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_lockFd >= 0)
            while (::flock(m_lockFd, forWriting ? LOCK_EX : LOCK_SH) != 0 && errno == EINTR)
            {
            }
        Load(forWriting);
    }
    ~Hive()
    {
        if (m_lockFd >= 0)
            ::close(m_lockFd);
    }
    Hive(const Hive&) = delete;
    Hive& operator=(const Hive&) = delete;

    bool Valid() const { return !m_path.empty(); }
    Key& Root() { return m_root; }
    // The stamp of the version loaded, when it parsed and is settled.
    const std::optional<FileStamp>& SettledStamp() const { return m_settledStamp; }

    bool Save()
    {
        if (m_path.empty())
            return false;
        if (m_damaged)
        {
            // Keep what was there for whoever repairs it.
            std::error_code ec;
            std::filesystem::rename(m_path, m_path + ".damaged", ec);
            std::fprintf(stderr, "registry: damaged hive %s kept as %s.damaged\n", m_path.c_str(), m_path.c_str());
            m_damaged = false;
        }
        std::string text = std::string(kHeader) + "\n";
        WriteKey(m_root, std::wstring(), text);

        std::string temp = m_path + ".tmp.XXXXXX";
        const int fd = ::mkstemp(temp.data());
        if (fd < 0)
            return false;
        ::fchmod(fd, 0644);
        bool ok = true;
        size_t done = 0;
        while (ok && done < text.size())
        {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            if (ok)
                done += static_cast<size_t>(n);
        }
        ok = ok && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(temp.c_str(), m_path.c_str()) == 0;
        if (!ok)
            ::unlink(temp.c_str());
        return ok;
    }

private:
    void Load(bool forWriting)
    {
        FILE* f = std::fopen(m_path.c_str(), "rbe");
        if (!f)
        {
            const bool missing = errno == ENOENT;
            if (!missing)
                m_damaged = true; // unreadable: keep it aside before a write
            if (!missing || !forWriting) // a first write simply creates it
                WarnOnce(m_path, missing ? "missing" : "unreadable");
            return;
        }
        // Stamped before it is read: a version changed while being read is read again next time.
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        struct stat status {};
        const bool stamped = ::fstat(::fileno(f), &status) == 0;
        std::string text;
        char buf[8192];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            text.append(buf, n);
        const bool readError = std::ferror(f) != 0;
        std::fclose(f);
        if (readError || !Parse(text, m_root))
        {
            m_root = Key();
            m_damaged = true;
            WarnOnce(m_path, "damaged");
        }
        else if (stamped && Settled(StampOf(status), now))
            m_settledStamp = StampOf(status);
    }

    std::string m_path;
    int m_lockFd = -1;
    bool m_damaged = false;
    Key m_root;
    std::optional<FileStamp> m_settledStamp;
};

// The hive versions last read, one per root, shared with the readers. A
// write renames a new file over a hive, an edit in place changes its time
// or size: either way its stamp changes.
struct KeptHive
{
    std::string path;
    FileStamp stamp;
    std::shared_ptr<const Key> root;
};

std::mutex& KeptMutex()
{
    static std::mutex mutex;
    return mutex;
}

KeptHive& Kept(HKEY root)
{
    static KeptHive machine, user;
    return root == HKEY_LOCAL_MACHINE ? machine : user;
}

// The keys of a root's hive for reading; null for a root without a hive
// file. A settled version is parsed once and handed out again while the
// file's stamp stays the same.
std::shared_ptr<const Key> ReadHive(HKEY root)
{
    const std::string path = CRegistry::HivePath(root);
    if (path.empty())
        return nullptr;
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0)
    {
        const std::lock_guard<std::mutex> lock(KeptMutex());
        const KeptHive& kept = Kept(root);
        if (kept.root && kept.path == path && kept.stamp == StampOf(status))
            return kept.root;
    }
    else if (errno == ENOENT)
    {
        // Reads as empty, as the locked read would, without making a lock file.
        WarnOnce(path, "missing");
        static const auto empty = std::make_shared<const Key>();
        return empty;
    }
    Hive hive(path, false);
    auto keys = std::make_shared<const Key>(std::move(hive.Root()));
    if (const std::optional<FileStamp>& stamp = hive.SettledStamp())
    {
        const std::lock_guard<std::mutex> lock(KeptMutex());
        Kept(root) = KeptHive{path, *stamp, keys};
    }
    return keys;
}

bool KnownRoot(HKEY root)
{
    return root == HKEY_LOCAL_MACHINE || root == HKEY_CURRENT_USER;
}
}

std::string CRegistry::HivePath(HKEY root)
{
    if (root == HKEY_LOCAL_MACHINE)
    {
        if (const char* env = std::getenv("BOXGIRDER_REGISTRY_MACHINE"); env && *env)
            return env;
        const std::string exe = Executable();
        if (exe.empty())
            return std::string();
        // <installation>/bin/<program> -> <installation>/etc/boxgirder/machine.reg
        const auto prefix = std::filesystem::path(exe).parent_path().parent_path();
        return (prefix / "etc" / "boxgirder" / "machine.reg").string();
    }
    if (root == HKEY_CURRENT_USER)
    {
        if (const char* env = std::getenv("BOXGIRDER_REGISTRY_USER"); env && *env)
            return env;
        if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
            return std::string(xdg) + "/boxgirder/user.reg";
        if (const char* home = std::getenv("HOME"); home && *home)
            return std::string(home) + "/.config/boxgirder/user.reg";
    }
    return std::string();
}

bool CRegistry::KeyExists(HKEY root, const CString& path)
{
    if (!KnownRoot(root))
        return false;
    const auto keys = ReadHive(root);
    return keys && FindKey(*keys, SplitPath(path.str())) != nullptr;
}

CRegistry::Status CRegistry::CreateKey(HKEY root, const CString& path)
{
    const auto parts = SplitPath(path.str());
    if (!KnownRoot(root) || parts.empty())
        return BadArgument;
    Hive hive(HivePath(root), true);
    if (!hive.Valid())
        return IoError;
    if (FindKey(hive.Root(), parts))
        return Ok;
    MakeKey(hive.Root(), parts);
    return hive.Save() ? Ok : IoError;
}

CRegistry::Status CRegistry::DeleteKey(HKEY root, const CString& path)
{
    auto parts = SplitPath(path.str());
    if (!KnownRoot(root) || parts.empty())
        return BadArgument;
    Hive hive(HivePath(root), true);
    if (!hive.Valid())
        return IoError;
    Key* key = FindKey(hive.Root(), parts);
    if (!key)
        return KeyNotFound;
    if (!key->subkeys.empty())
        return HasSubkeys;
    const std::wstring last(parts.back());
    parts.pop_back();
    Key* parent = FindKey(hive.Root(), parts);
    std::erase_if(parent->subkeys, [&](const std::unique_ptr<Key>& k) { return SameName(k->name, last); });
    return hive.Save() ? Ok : IoError;
}

CRegistry::Status CRegistry::DeleteValue(HKEY root, const CString& path, const CString& name)
{
    if (!KnownRoot(root))
        return BadArgument;
    Hive hive(HivePath(root), true);
    if (!hive.Valid())
        return IoError;
    Key* key = FindKey(hive.Root(), SplitPath(path.str()));
    if (!key)
        return KeyNotFound;
    const auto removed = std::erase_if(key->values, [&](const Value& v) { return SameName(v.name, name.str()); });
    if (!removed)
        return ValueNotFound;
    return hive.Save() ? Ok : IoError;
}

CRegistry::Status CRegistry::QueryValue(HKEY root, const CString& path, const CString& name, CRegistryValue& value)
{
    if (!KnownRoot(root))
        return BadArgument;
    const auto keys = ReadHive(root);
    if (!keys)
        return KeyNotFound;
    const Key* key = FindKey(*keys, SplitPath(path.str()));
    if (!key)
        return KeyNotFound;
    const Value* v = FindValue(*key, name.str());
    if (!v)
        return ValueNotFound;
    value = v->data;
    return Ok;
}

CRegistry::Status CRegistry::SetValue(HKEY root, const CString& path, const CString& name,
                                      const CRegistryValue& value, bool createKey)
{
    if (!KnownRoot(root) || (value.type != REG_SZ && value.type != REG_EXPAND_SZ && value.type != REG_DWORD))
        return BadArgument;
    Hive hive(HivePath(root), true);
    if (!hive.Valid())
        return IoError;
    const auto parts = SplitPath(path.str());
    Key* key = FindKey(hive.Root(), parts);
    if (!key)
    {
        if (!createKey)
            return KeyNotFound;
        key = &MakeKey(hive.Root(), parts);
    }
    CRegistryValue stored = value;
    if (stored.type == REG_DWORD)
        stored.text.Empty();
    else
        stored.number = 0;
    if (Value* v = FindValue(*key, name.str()))
        v->data = stored;
    else
        key->values.push_back({name.str(), stored});
    return hive.Save() ? Ok : IoError;
}

CRegistry::Status CRegistry::EnumSubkeys(HKEY root, const CString& path, std::vector<CString>& names)
{
    names.clear();
    if (!KnownRoot(root))
        return BadArgument;
    const auto keys = ReadHive(root);
    const Key* key = keys ? FindKey(*keys, SplitPath(path.str())) : nullptr;
    if (!key)
        return KeyNotFound;
    for (const auto& k : key->subkeys)
        names.emplace_back(k->name);
    return Ok;
}

CRegistry::Status CRegistry::EnumValues(HKEY root, const CString& path, std::vector<CString>& names)
{
    names.clear();
    if (!KnownRoot(root))
        return BadArgument;
    const auto keys = ReadHive(root);
    const Key* key = keys ? FindKey(*keys, SplitPath(path.str())) : nullptr;
    if (!key)
        return KeyNotFound;
    for (const auto& v : key->values)
        names.emplace_back(v.name);
    return Ok;
}
