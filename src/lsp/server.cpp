// The protocol's messages, the documents and the loop that reads the
// messages, runs the checks of the documents' versions and publishes what
// they find. Every request about a document is answered from the check of
// the version it was sent on, on a thread of the answer pool.
#include "lsp/server.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "lsp/answer_pool.h"
#include "lsp/events.h"
#include "lsp/framing.h"
#include "lsp/messages.h"
#include "lsp/queries.h"
#include "lsp/streams.h"

// Reads framed JSON messages in a single loop, answers them on another descriptor and runs at most
// one check process at a time beside it. An edit changes a document's text and marks it dirty; the
// loop starts the check once the edits have rested, then stores the result in the document,
// publishes it and answers the requests that waited for it. The functions below share this one
// state: the open documents, the running check, the agreed encoding and the flags that open and
// end the session. Requests other than initialize are refused until initialize has been handled.
server_state server;

namespace {

// --- what is sent ----------------------------------------------------------

std::mutex output_lock;
std::atomic<bool> client_gone{false};

std::string framed(const json& message)
{
    return frame_message(json_text(message));
}

void send_framed(const std::string& message)
{
    std::lock_guard<std::mutex> hold(output_lock);
    // The client has gone: nobody is left to serve.
    if (!client_gone && !write_stream(server.out_fd, message.data(), message.size()))
        client_gone = true;
}

void send(const json& message)
{
    send_framed(framed(message));
}

void reply(const json& id, const json& result)
{
    send({{"jsonrpc", "2.0"}, {"id", id}, {"result", result}});
}

void reply_error(const json& id, int code, const std::string& message)
{
    send({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

// The error text of params that the method cannot read.
std::string params_fault(const json::exception& e)
{
    return std::string("the params are not as the method takes them: ") + e.what();
}

json notification(const std::string& method, const json& params)
{
    return {{"jsonrpc", "2.0"}, {"method", method}, {"params", params}};
}

void notify(const std::string& method, const json& params)
{
    send(notification(method, params));
}

// A message for the user (window/showMessage).
json message_note(int type, const std::string& message)
{
    return notification("window/showMessage", {{"type", type}, {"message", "korvel: " + message}});
}

// The diagnostics of a check as a framed message, written as json_text
// writes a message, its keys in their order.
std::string publication(const std::string& uri, const analysis& a)
{
    return frame_message("{\"jsonrpc\":\"2.0\",\"method\":\"textDocument/publishDiagnostics\",\"params\":{"
                         "\"diagnostics\":" +
                         diagnostics_text(a, server.encoding) + ",\"uri\":" + json_text(uri) +
                         ",\"version\":" + std::to_string(a.version) + "}}");
}

// --- the answers -------------------------------------------------------------

// A request about a document and the check of its version.
struct query {
    const analysis& a;
    const json& params;
    const std::string& uri;
};

struct query_answer {
    json result;
    std::string result_text; // the result as JSON text, where it is too large for a tree
    int error = 0;
    std::string message;
    std::vector<json> notes; // notifications that follow the answer
};

std::size_t offset_in(const query& q)
{
    return offset_of(q.a.text, q.a.lines, position_of(q.params.at("position")), server.encoding);
}

void refused_by(query_answer& out, const std::string& refusal)
{
    if (!refusal.empty()) {
        out.error = request_failed;
        out.message = refusal;
    }
}

void hover(const query& q, query_answer& out)
{
    out.result = hover_at(q.a, offset_in(q), server.encoding);
}

void definition(const query& q, query_answer& out)
{
    out.result = definition_at(q.a, offset_in(q), q.uri, server.encoding);
}

void references(const query& q, query_answer& out)
{
    bool with_declaration =
        q.params.value("context", json::object()).value("includeDeclaration", true);
    out.result = references_at(q.a, offset_in(q), with_declaration, q.uri, server.encoding);
}

void document_symbol(const query& q, query_answer& out)
{
    out.result = document_symbols(q.a, server.hierarchical_symbols, q.uri, server.encoding);
}

void prepare_rename(const query& q, query_answer& out)
{
    std::string refusal;
    out.result = prepare_rename_at(q.a, offset_in(q), server.encoding, refusal);
    refused_by(out, refusal);
}

void rename(const query& q, query_answer& out)
{
    std::string refusal;
    std::size_t offset = offset_in(q);
    out.result = rename_at(q.a, offset, q.params.at("newName").get<std::string>(), q.uri,
                           server.encoding, server.change_annotations, refusal);
    refused_by(out, refusal);
    std::vector<int> copied = copied_assignments_of(q.a, offset);
    if (refusal.empty() && !copied.empty() && !out.result.contains("changeAnnotations"))
        out.notes.push_back(message_note(2, "the copied GAUSS statement on line " + std::to_string(copied.front()) +
                                                " assigns to the old name; the rename leaves copied text as it is"));
}

void highlight(const query& q, query_answer& out)
{
    out.result = highlights_at(q.a, offset_in(q), server.encoding);
}

void tokens(const query& q, query_answer& out)
{
    out.result_text = semantic_tokens_text(q.a, server.encoding);
}

void folding(const query& q, query_answer& out)
{
    out.result = folding_ranges(q.a);
}

void code_action(const query& q, query_answer& out)
{
    const json& range = q.params.at("range");
    auto offset = [&](const json& p) { return offset_of(q.a.text, q.a.lines, position_of(p), server.encoding); };
    out.result = code_actions_in(q.a, offset(range.at("start")), offset(range.at("end")), q.uri, server.encoding);
}

void signature_help(const query& q, query_answer& out)
{
    out.result = signature_help_at(q.a, offset_in(q));
}

// The requests answered from the check of the version they were sent on.
struct document_query {
    const char* method;
    void (*answer)(const query& q, query_answer& out);
};

const document_query document_queries[] = {
    {"textDocument/hover", hover},
    {"textDocument/definition", definition},
    {"textDocument/references", references},
    {"textDocument/documentSymbol", document_symbol},
    {"textDocument/prepareRename", prepare_rename},
    {"textDocument/rename", rename},
    {"textDocument/documentHighlight", highlight},
    {"textDocument/semanticTokens/full", tokens},
    {"textDocument/foldingRange", folding},
    {"textDocument/codeAction", code_action},
    {"textDocument/signatureHelp", signature_help},
};

const document_query* query_of(const std::string& method)
{
    for (const document_query& q : document_queries)
        if (method == q.method)
            return &q;
    return nullptr;
}

// On a thread of the pool.
void answer(const std::shared_ptr<const analysis>& a, const waiting_request& r, const std::string& uri)
{
    query_answer out;
    try {
        query_of(r.method)->answer({*a, r.params, uri}, out);
    } catch (const json::exception& e) {
        out.error = invalid_params;
        out.message = params_fault(e);
    }
    if (out.error != 0)
        reply_error(r.id, out.error, out.message);
    else if (!out.result_text.empty())
        send_framed(frame_message("{\"jsonrpc\":\"2.0\",\"id\":" + json_text(r.id) + ",\"result\":" +
                                  out.result_text + "}"));
    else
        reply(r.id, out.result);
    for (const json& note : out.notes)
        send(note);
}

// --- the loop's parts --------------------------------------------------------

std::shared_ptr<event_queue> events;
answer_pool answers;
std::size_t waiting_count = 0; // the requests in the documents' lists

// A request whose version's text is gone.
void reply_modified(const waiting_request& w)
{
    reply_error(w.id, content_modified, "the text changed before the check of its version");
}

void dispatch(const std::shared_ptr<const analysis>& a, waiting_request r, const std::string& uri)
{
    submit(answers, [a, r = std::move(r), uri] { answer(a, r, uri); });
}

// Null when the document is not open. Params without a textDocument or uri throw a json exception,
// which handle_message turns into an invalid_params error for a request. The pointer holds until
// close_document erases the entry.
document* find_document(const json& params)
{
    auto found = server.documents.find(params.at("textDocument").at("uri").get<std::string>());
    return found == server.documents.end() ? nullptr : &found->second;
}

// --- the checks ---------------------------------------------------------------

// On the check's thread: what the loop needs of it, the diagnostics made
// there.
void check_findings(worker_check& check, const analysis& found)
{
    event e;
    e.kind = event_kind::check_findings;
    e.check = &check;
    e.diagnostics = publication(check.uri, found);
    post(*events, std::move(e));
}

void check_result(worker_check& check, std::shared_ptr<analysis> result)
{
    event e;
    e.kind = event_kind::check_done;
    e.check = &check;
    if (!check.unwanted) {
        // A check that found nothing says why, whether its findings were
        // published or not.
        if (!result->checked)
            e.diagnostics = publication(check.uri, *result);
        e.result = std::move(result);
    }
    post(*events, std::move(e));
}

void check_end(worker_check& check)
{
    event e;
    e.kind = event_kind::check_ended;
    e.check = &check;
    post(*events, std::move(e));
}

void publish(document& d, const std::string& diagnostics)
{
    send_framed(diagnostics);
    d.timing.last_published = clock_now();
}

// What a check of the document found, whose diagnostics are out: the
// requests of its version answered from it; the requests of older
// versions, whose texts are gone, answered with ContentModified.
void finished(document& d, const std::shared_ptr<const analysis>& a)
{
    d.result = a;
    std::vector<waiting_request> still;
    for (waiting_request& w : d.waiting) {
        if (w.version == a->version)
            dispatch(a, std::move(w), d.uri);
        else if (w.version < a->version)
            reply_modified(w);
        else
            still.push_back(std::move(w));
    }
    waiting_count -= d.waiting.size() - still.size();
    d.waiting.swap(still);
}

// The running check of the document is not needed.
void drop_running(document& d)
{
    worker_check* check = d.running;
    if (check == nullptr)
        return;
    drop_worker_check(*check);
    d.running = nullptr;
    d.dirty = true;
    // The changes it covered are covered by none now, unless its findings
    // are out.
    if (!check->published && check->stale_before >= 0 &&
        (d.timing.stale_since < 0 || check->stale_before < d.timing.stale_since))
        d.timing.stale_since = check->stale_before;
}

void begin_check(document& d, double now)
{
    auto check = std::make_unique<worker_check>();
    check->uri = d.uri;
    check->version = d.version;
    check->text = d.text;
    check->started = now;
    check->deadline = now + 2.0 * server.limits.seconds;
    check->stale_before = d.timing.stale_since;
    d.timing.stale_since = -1;
    d.dirty = false;
    d.urgent = false;
    // The token records hold offsets below kept_offset_limit.
    const char* failure =
        d.text->size() >= kept_offset_limit ? "the text is 4 GiB or more"
        : !start_worker_check(*check, server.limits, {check_findings, check_result, check_end})
            ? "no process could be started for it"
            : nullptr;
    if (failure != nullptr) {
        auto failed = std::make_shared<analysis>();
        failed->version = d.version;
        set_text(*failed, d.text);
        failed->failure = failure;
        publish(d, publication(d.uri, *failed));
        finished(d, failed);
        return;
    }
    d.running = check.get();
    server.checks.push_back(std::move(check));
}

double start_time(const document& d)
{
    return d.urgent ? 0 : check_start(d.timing);
}

// Whether a check of the document's newest text is to begin: one check of a
// document at a time.
bool waits_for_check(const document& d)
{
    return d.dirty && d.running == nullptr;
}

// Starts the checks that are due, in the order they are due, while there is
// room for them.
void start_checks(double now)
{
    while (!server.shutdown_requested && server.checks.size() < server.check_slots) {
        document* next = nullptr;
        double next_at = 0;
        for (auto& [uri, d] : server.documents) {
            if (!waits_for_check(d))
                continue;
            double at = start_time(d);
            if (at <= now && (next == nullptr || at < next_at)) {
                next = &d;
                next_at = at;
            }
        }
        if (next == nullptr)
            return;
        begin_check(*next, now);
    }
}

void stop_overdue_checks(double now)
{
    for (auto& check : server.checks)
        if (check->deadline >= 0 && now > check->deadline) {
            stop_worker_check(*check);
            check->deadline = -1;
        }
}

// How long the loop may wait for an event: until the next check is due or
// a running one is past its time; -1 for no limit.
double wake_time()
{
    double until = -1;
    auto earlier = [&](double t) {
        if (until < 0 || t < until)
            until = t;
    };
    if (!server.shutdown_requested && server.checks.size() < server.check_slots)
        for (const auto& [uri, d] : server.documents)
            if (waits_for_check(d))
                earlier(start_time(d));
    for (const auto& check : server.checks)
        if (check->deadline >= 0)
            earlier(check->deadline);
    return until;
}

worker_check* check_of(const event& e)
{
    for (auto& check : server.checks)
        if (check.get() == e.check)
            return check.get();
    return nullptr;
}

// The document whose running check the event is of, if any.
document* running_document(const event& e)
{
    worker_check* check = check_of(e);
    if (check == nullptr)
        return nullptr;
    auto d = server.documents.find(check->uri);
    return d != server.documents.end() && d->second.running == check ? &d->second : nullptr;
}

// The diagnostics of a finished check once more, for a save: written off
// the loop, as the answers are.
void publish_again(const std::string& uri, std::shared_ptr<const analysis> a)
{
    submit(answers, [a = std::move(a), uri] { send_framed(publication(uri, *a)); });
}

void findings_arrived(const event& e)
{
    document* d = running_document(e);
    if (d == nullptr)
        return;
    d->running->published = true;
    measured(d->timing, clock_now() - d->running->started);
    publish(*d, e.diagnostics);
}

void result_arrived(const event& e)
{
    document* d = running_document(e);
    if (d == nullptr || !e.result)
        return;
    worker_check& check = *d->running;
    d->running = nullptr;
    if (!check.published)
        measured(d->timing, clock_now() - check.started);
    if (!e.diagnostics.empty())
        publish(*d, e.diagnostics);
    else if (check.saved)
        publish_again(d->uri, e.result);
    finished(*d, e.result);
}

void check_ended(const event& e)
{
    auto found = std::find_if(server.checks.begin(), server.checks.end(),
                              [&](const std::unique_ptr<worker_check>& c) { return c.get() == e.check; });
    if (found == server.checks.end())
        return;
    (*found)->thread.join();
    server.checks.erase(found);
}

// --- the documents -------------------------------------------------------------

// The requests that wait for a version whose text the client holds no
// longer: answered with ContentModified, even where a check of it runs on
// (a client that asks again asks about the newer text).
void versions_gone(document& d)
{
    std::vector<waiting_request> still;
    for (waiting_request& w : d.waiting) {
        if (w.version == d.version)
            still.push_back(std::move(w));
        else
            reply_modified(w);
    }
    waiting_count -= d.waiting.size() - still.size();
    d.waiting.swap(still);
}

// The document has a newer text.
void changed(document& d)
{
    double now = clock_now();
    d.timing.last_change = now;
    if (d.timing.stale_since < 0)
        d.timing.stale_since = now;
    d.dirty = true;
    // A check whose findings are out is only needed by the requests of its
    // version, which the change answers.
    if (d.running != nullptr &&
        (d.running->published || stop_for_change(d.timing, d.running->started, d.running->stale_before, now)))
        drop_running(d);
    versions_gone(d);
}

// The newest text, to be changed: a copy while a check holds it.
std::string& text_to_change(document& d)
{
    if (d.text.use_count() > 1)
        d.text = std::make_shared<std::string>(*d.text);
    return *d.text;
}

// Applies one entry of didChange's contentChanges.
void apply_change(document& d, json& change)
{
    std::string& text = change.at("text").get_ref<std::string&>();
    auto range = change.find("range");
    if (range == change.end()) {
        d.text = std::make_shared<std::string>(std::move(text));
        return;
    }
    lsp_position start = position_of(range->at("start"));
    lsp_position end = position_of(range->at("end"));
    std::size_t from = offset_in_text(*d.text, start, server.encoding);
    std::size_t to = offset_in_text(*d.text, end, server.encoding);
    if (to < from)
        std::swap(from, to);
    text_to_change(d).replace(from, to - from, text);
}

void close_document(document& d)
{
    drop_running(d);
    for (const waiting_request& w : d.waiting)
        reply(w.id, nullptr);
    waiting_count -= d.waiting.size();
    notify("textDocument/publishDiagnostics", {{"uri", d.uri}, {"diagnostics", json::array()}});
    server.documents.erase(d.uri);
}

void open_document(json& params)
{
    json& item = params.at("textDocument");
    std::string uri = item.at("uri").get<std::string>();
    auto text = std::make_shared<std::string>(std::move(item.at("text").get_ref<std::string&>()));
    long long version = item.value("version", 0LL);
    auto open = server.documents.find(uri);
    if (open != server.documents.end())
        close_document(open->second);
    document& d = server.documents[uri];
    d.uri = uri;
    d.text = std::move(text);
    d.version = version;
    d.urgent = true;
    changed(d);
}

void change_document(json& params)
{
    document* d = find_document(params);
    if (d == nullptr)
        return;
    for (json& change : params.at("contentChanges"))
        apply_change(*d, change);
    d->version = params.at("textDocument").value("version", d->version + 1);
    changed(*d);
}

void save_document(const json& params)
{
    document* d = find_document(params);
    if (d == nullptr)
        return;
    if (d->result && d->result->version == d->version) {
        publish_again(d->uri, d->result);
        return;
    }
    // Findings of this version already out, the rest of their report still
    // to come: published again once it has.
    if (d->running != nullptr && d->running->version == d->version && d->running->published) {
        d->running->saved = true;
        return;
    }
    d->urgent = true;
}

void document_request(document& d, waiting_request r)
{
    // Answered from the check of this very version, or when it is done.
    if (d.result && d.result->version == d.version) {
        dispatch(d.result, std::move(r), d.uri);
        return;
    }
    r.version = d.version;
    d.waiting.push_back(std::move(r));
    ++waiting_count;
    d.urgent = true;
    if (d.running != nullptr && d.running->version != d.version &&
        (d.running->published || stop_for_request(d.timing, d.running->stale_before, clock_now())))
        drop_running(d);
}

void completion(const json& id, const json& params)
{
    document* d = find_document(params);
    if (d == nullptr) {
        reply(id, nullptr);
        return;
    }
    // The text as it is now, read with the help of the newest check.
    submit(answers, [text = shared_text(d->text), a = d->result, id, params] {
        static const analysis none;
        try {
            std::size_t offset = offset_in_text(*text, position_of(params.at("position")), server.encoding);
            reply(id, completion_at(*text, offset, a ? *a : none));
        } catch (const json::exception& e) {
            reply_error(id, invalid_params, params_fault(e));
        }
    });
}

// --- the protocol -----------------------------------------------------------------

json capabilities()
{
    const char* encoding = server.encoding == position_encoding::utf8    ? "utf-8"
                           : server.encoding == position_encoding::utf32 ? "utf-32"
                                                                         : "utf-16";
    return {
        {"positionEncoding", encoding},
        {"textDocumentSync", {{"openClose", true}, {"change", 2}, {"save", {{"includeText", false}}}}},
        {"hoverProvider", true},
        {"definitionProvider", true},
        {"referencesProvider", true},
        {"documentSymbolProvider", true},
        {"completionProvider", {{"triggerCharacters", json::array({"("})}}},
        {"renameProvider", {{"prepareProvider", true}}},
        {"documentHighlightProvider", true},
        {"semanticTokensProvider", {{"legend", semantic_tokens_legend()}, {"full", true}}},
        {"codeActionProvider", {{"codeActionKinds", json::array({"quickfix"})}}},
        {"foldingRangeProvider", true},
        {"signatureHelpProvider", {{"triggerCharacters", json::array({"(", ","})}}},
    };
}

void initialize(const json& id, const json& params)
{
    const json caps = params.value("capabilities", json::object());
    const json general = caps.value("general", json::object());
    for (const json& e : general.value("positionEncodings", json::array())) {
        if (e == "utf-8") {
            server.encoding = position_encoding::utf8;
            break;
        }
        if (e == "utf-32")
            server.encoding = position_encoding::utf32;
    }
    server.hierarchical_symbols = caps.value("textDocument", json::object())
                                      .value("documentSymbol", json::object())
                                      .value("hierarchicalDocumentSymbolSupport", false);
    const json edits = caps.value("workspace", json::object()).value("workspaceEdit", json::object());
    server.change_annotations = edits.value("documentChanges", false) &&
                                edits.contains("changeAnnotationSupport");
    server.initialized = true;
    reply(id, {{"capabilities", capabilities()},
               {"serverInfo", {{"name", "korvel_lsp"}, {"version", KORVEL_VERSION}}}});
}

void shut_down(const json& id)
{
    server.shutdown_requested = true;
    // Nothing is checked from now on.
    for (auto& [uri, d] : server.documents)
        drop_running(d);
    reply(id, nullptr);
}

void cancel(const json& params)
{
    const json& id = params.at("id");
    for (auto& [uri, d] : server.documents) {
        auto found = std::find_if(d.waiting.begin(), d.waiting.end(),
                                  [&](const waiting_request& r) { return r.id == id; });
        if (found != d.waiting.end()) {
            reply_error(id, request_cancelled, "cancelled");
            d.waiting.erase(found);
            --waiting_count;
            return;
        }
    }
}

void handle_request(const json& id, const std::string& method, const json& params)
{
    if (method == "initialize") {
        if (server.initialized)
            reply_error(id, invalid_request, "the server has been initialized already");
        else
            initialize(id, params);
        return;
    }
    if (!server.initialized) {
        reply_error(id, server_not_initialized, "the server has not been initialized");
        return;
    }
    if (server.shutdown_requested) {
        reply_error(id, invalid_request, "the server is shutting down");
        return;
    }
    if (method == "shutdown") {
        shut_down(id);
    } else if (query_of(method) != nullptr || method == "textDocument/completion") {
        document* d = find_document(params);
        if (d == nullptr)
            reply(id, nullptr);
        else if (waiting_count + waiting_tasks(answers) >= waiting_limit)
            reply_error(id, request_failed, "too many requests wait for their answers");
        else if (method == "textDocument/completion")
            completion(id, params);
        else
            document_request(*d, {id, method, params, d->version});
    } else {
        reply_error(id, method_not_found, "unknown method " + method);
    }
}

void handle_notification(const std::string& method, json& params)
{
    if (method == "exit") {
        server.exit_requested = true;
        return;
    }
    if (!server.initialized || server.shutdown_requested)
        return;
    if (method == "textDocument/didOpen") {
        open_document(params);
    } else if (method == "textDocument/didChange") {
        change_document(params);
    } else if (method == "textDocument/didSave") {
        save_document(params);
    } else if (method == "textDocument/didClose") {
        if (document* d = find_document(params))
            close_document(*d);
    } else if (method == "$/cancelRequest") {
        cancel(params);
    }
    // Other notifications are not needed, and the protocol has them ignored.
}

void handle_message(incoming& m)
{
    if (m.error != 0) {
        if (m.answered)
            reply_error(m.id, m.error, m.error_text);
        return;
    }
    // A response to a request of the server's: it sends none.
    if (m.method.empty())
        return;
    json& params = params_of(m);
    try {
        if (m.has_id)
            handle_request(m.id, m.method, params);
        else
            handle_notification(m.method, params);
    } catch (const json::exception& e) {
        if (m.has_id)
            reply_error(m.id, invalid_params, params_fault(e));
    }
    if (m.mended && !m.has_id)
        send(message_note(1, "the message " + m.method +
                                 " held an escaped UTF-16 surrogate without its other half, or bytes that "
                                 "are no UTF-8; each was taken as the character U+FFFD"));
}

void end_everything()
{
    for (auto& [uri, d] : server.documents)
        drop_running(d);
    for (auto& check : server.checks) {
        drop_worker_check(*check);
        check->thread.join();
    }
    server.checks.clear();
    stop_pool(answers);
    events.reset();
}

} // namespace

int serve(int in_fd)
{
    events = std::make_shared<event_queue>();
    std::thread(read_client, events, in_fd).detach();
    std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // One slow document holds up no other, whatever the cores.
    server.check_slots = std::clamp<std::size_t>(cores, 2, 8);
    start_pool(answers, std::clamp<std::size_t>(cores, 2, 4));
    bool input_open = true;
    while (input_open && !server.exit_requested && !client_gone) {
        double now = clock_now();
        stop_overdue_checks(now);
        start_checks(now);
        event e;
        if (!next_event(*events, e, wake_time()))
            continue;
        switch (e.kind) {
        case event_kind::message:
            handle_message(e.message);
            break;
        case event_kind::bad_header:
            reply_error(nullptr, parse_error, "a message without a valid Content-Length");
            break;
        case event_kind::input_closed:
            input_open = false;
            break;
        case event_kind::check_findings:
            findings_arrived(e);
            break;
        case event_kind::check_done:
            result_arrived(e);
            break;
        case event_kind::check_ended:
            check_ended(e);
            break;
        }
    }
    end_everything();
    return server.shutdown_requested ? 0 : 1;
}
