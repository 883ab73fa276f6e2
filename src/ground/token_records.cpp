// The token records a language server's check keeps.
#include "ground/token_records.h"

token_record_store token_records;

void keep_token_records()
{
    token_records.kept = true;
    token_records.read = true;
}

void keep_token_record(const token_record& record, bool joins)
{
    auto& records = token_records.records;
    if (joins && !records.empty()) {
        // Nothing but carriage returns, which the scanner drops, can
        // stand between the pieces of one comment or copied statement.
        token_record& last = records.back();
        if (last.kind == record.kind) {
            last.length = static_cast<std::int32_t>(record.offset + record.length - last.offset);
            return;
        }
    }
    records.push_back(record);
}

std::vector<token_record> take_token_records()
{
    std::vector<token_record> taken;
    taken.swap(token_records.records);
    return taken;
}

void reset_token_records()
{
    token_records = token_record_store();
}
