#pragma once
// KeyValueStore: the player's stored settings, integers and strings by key.
// Reads take a default; an absent key reads the default and is not written back.
// A write is durable before SetInt/SetString returns (the SQLite store commits each one),
// unless it is made inside a batch: then the batch's writes become durable together when
// the outermost CommitBatch returns, so a crash leaves all of them or none.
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
    // A stored integer beyond 32 bits is never cast: GetInt reads def for it.
    virtual int32_t GetInt(const std::string& key, int32_t def) = 0;                // stored integer or def
    virtual void SetInt(const std::string& key, int32_t value) = 0;                 // store and persist
    // 64-bit integers (wall-clock moments) under the same kind of key; a 32-bit value reads as it is.
    virtual int64_t GetInt64(const std::string& key, int64_t def) = 0;
    virtual void SetInt64(const std::string& key, int64_t value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& def) = 0;  // stored string or def
    virtual void SetString(const std::string& key, const std::string& value) = 0;   // store and persist
    virtual bool HasKey(const std::string& key) = 0;                                // any value under key
    virtual void DeleteKey(const std::string& key) = 0;                             // forget one key
    virtual void DeleteAll() = 0;                                                   // forget everything
    virtual void Flush() = 0;                                                       // persist (writes already are)
    virtual std::vector<std::string> Keys() = 0;                                    // every stored key
    virtual void BeginBatch() = 0;     // the writes until the matching CommitBatch are one transaction (nests)
    virtual void CommitBatch() = 0;    // the outermost one persists them together: all or none survive a crash
};

// In memory only; counts writes, flushes and batches for tests.
class MemoryStore : public KeyValueStore {
public:
    int32_t GetInt(const std::string& key, int32_t def) override;
    void SetInt(const std::string& key, int32_t value) override;
    int64_t GetInt64(const std::string& key, int64_t def) override;
    void SetInt64(const std::string& key, int64_t value) override;
    std::string GetString(const std::string& key, const std::string& def) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Flush() override { ++flushes; }
    std::vector<std::string> Keys() override;
    void BeginBatch() override { ++batchDepth_; }
    void CommitBatch() override {
        if (batchDepth_ > 0 && --batchDepth_ == 0) ++batches;
    }
    bool inBatch() const { return batchDepth_ > 0; }

    int writes = 0;     // SetInt and SetString calls
    int flushes = 0;    // Flush calls
    int batches = 0;    // outermost batches committed

private:
    struct Value {
        bool isString = false;
        int64_t i = 0;
        std::string s;
    };
    std::unordered_map<std::string, Value> values_;
    int batchDepth_ = 0;
    Value* FindValue(const std::string& key);
};

// One SQLite table in a file: WAL journal, synchronous=FULL, one transaction per write or batch.
class SqliteStore : public KeyValueStore {
public:
    // Opens (or makes) the store at path.
    // - A file SQLite reports as corrupt or not a database has every row a table scan can
    //   still read copied into a fresh store; the file is moved aside as
    //   "<path>.corrupt-<timestamp>".
    // - A database of another program (other tables or columns) is moved aside as
    //   "<path>.foreign-<timestamp>" and a fresh store starts.
    // setAsidePath tells where a set-aside file went.
    // - A file that can be read but not written (a read-only directory) opens read-only:
    //   its values are read, every write fails (readOnly()).
    // Returns null when the file cannot be opened at all.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string* setAsidePath = nullptr,
                                             std::string* error = nullptr);
    ~SqliteStore() override;

    int32_t GetInt(const std::string& key, int32_t def) override;
    void SetInt(const std::string& key, int32_t value) override;
    int64_t GetInt64(const std::string& key, int64_t def) override;
    void SetInt64(const std::string& key, int64_t value) override;
    std::string GetString(const std::string& key, const std::string& def) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Flush() override {}
    std::vector<std::string> Keys() override;
    void BeginBatch() override;
    void CommitBatch() override;

    bool writeFailed() const;                           // a write could not reach the disk
    bool readOnly() const;                              // opened read-only: nothing can be written
    const std::string& path() const;

    struct Impl;  // the database handle, statements, read cache and batch state

private:
    explicit SqliteStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Wraps a store and falls back to memory once a write fails (a read-only directory,
// a full disk), reporting it once; the run goes on. A read-only store is read into
// memory and played from there.
class FallbackStore : public KeyValueStore {
public:
    explicit FallbackStore(std::unique_ptr<SqliteStore> primary);
    int32_t GetInt(const std::string& key, int32_t def) override;
    void SetInt(const std::string& key, int32_t value) override;
    int64_t GetInt64(const std::string& key, int64_t def) override;
    void SetInt64(const std::string& key, int64_t value) override;
    std::string GetString(const std::string& key, const std::string& def) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Flush() override;
    std::vector<std::string> Keys() override;
    void BeginBatch() override;
    void CommitBatch() override;
    bool inMemory() const { return !primary_ || failed_; }

private:
    void CheckFailure();
    std::unique_ptr<SqliteStore> primary_;
    MemoryStore memory_;
    bool failed_ = false;
    int batchDepth_ = 0;
    bool primaryInBatch_ = false;   // the outermost batch was opened on the primary too
};

}  // namespace gw
