#pragma once
// KeyValueStore: the player's stored settings, integers and strings by key.
// Reads take a default; an absent key reads the default and is not written back.
// A write is durable before SetInt/SetString returns (the SQLite store commits each one).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace gw {

// Local date and time as "YYYYMMDD-HHMMSS", for the names of set-aside store files.
std::string StoreFileStamp();

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual int32_t GetInt(const std::string& key, int32_t def) = 0;                // stored integer or def
    virtual void SetInt(const std::string& key, int32_t value) = 0;                 // store and persist
    virtual std::string GetString(const std::string& key, const std::string& def) = 0;  // stored string or def
    virtual void SetString(const std::string& key, const std::string& value) = 0;   // store and persist
    virtual bool HasKey(const std::string& key) = 0;                                // any value under key
    virtual void DeleteKey(const std::string& key) = 0;                             // forget one key
    virtual void DeleteAll() = 0;                                                   // forget everything
    virtual void Flush() = 0;                                                       // persist (writes already are)
    virtual std::vector<std::string> Keys() = 0;                                    // every stored key
};

// In memory only; counts writes and flushes for tests.
class MemoryStore : public KeyValueStore {
public:
    int32_t GetInt(const std::string& key, int32_t def) override;
    void SetInt(const std::string& key, int32_t value) override;
    std::string GetString(const std::string& key, const std::string& def) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Flush() override { ++flushes; }
    std::vector<std::string> Keys() override;

    int writes = 0;     // SetInt and SetString calls
    int flushes = 0;    // Flush calls

private:
    struct Value {
        bool isString = false;
        int32_t i = 0;
        std::string s;
    };
    std::unordered_map<std::string, Value> values_;
    Value* FindValue(const std::string& key);
};

// One SQLite table in a file: WAL journal, synchronous=FULL, one transaction per write.
class SqliteStore : public KeyValueStore {
public:
    // Opens (or makes) the store at path. A file SQLite reports as corrupt or not a
    // database is moved aside as "<path>.corrupt-<timestamp>" and a fresh store starts;
    // setAsidePath tells where it went. Returns null when the file cannot be opened at all.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string* setAsidePath = nullptr,
                                             std::string* error = nullptr);
    ~SqliteStore() override;

    int32_t GetInt(const std::string& key, int32_t def) override;
    void SetInt(const std::string& key, int32_t value) override;
    std::string GetString(const std::string& key, const std::string& def) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Flush() override {}
    std::vector<std::string> Keys() override;

    bool writeFailed() const { return writeFailed_; }   // a write could not reach the disk

    struct Impl;  // the database handle, statements and read cache

private:
    explicit SqliteStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    bool writeFailed_ = false;
};

// Wraps a store and falls back to memory once a write fails (a read-only directory,
// a full disk), reporting it once; the run goes on.
class FallbackStore : public KeyValueStore {
public:
    explicit FallbackStore(std::unique_ptr<SqliteStore> primary);
    int32_t GetInt(const std::string& key, int32_t def) override;
    void SetInt(const std::string& key, int32_t value) override;
    std::string GetString(const std::string& key, const std::string& def) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Flush() override;
    std::vector<std::string> Keys() override;
    bool inMemory() const { return !primary_ || failed_; }

private:
    void CheckFailure();
    std::unique_ptr<SqliteStore> primary_;
    MemoryStore memory_;
    bool failed_ = false;
};

}  // namespace gw
