// The protocol's messages and the loop that reads them, runs the checks and
// publishes what they find.
#include "lsp/server.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "lsp/queries.h"

server_state server;

namespace {

// The protocol's error codes.
constexpr int parse_error = -32700;
constexpr int invalid_request = -32600;
constexpr int method_not_found = -32601;
constexpr int invalid_params = -32602;
constexpr int server_not_initialized = -32002;
constexpr int request_failed = -32803;
constexpr int request_cancelled = -32800;

void send(const json& message)
{
    std::string framed =
        frame_message(message.dump(-1, ' ', false, json::error_handler_t::replace));
    std::size_t done = 0;
    while (done < framed.size()) {
        ssize_t n = write(server.out_fd, framed.data() + done, framed.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // The client has gone: nobody is left to serve.
        if (n <= 0) {
            server.exit_requested = true;
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

void reply(const json& id, const json& result)
{
    send({{"jsonrpc", "2.0"}, {"id", id}, {"result", result}});
}

void reply_error(const json& id, int code, const std::string& message)
{
    send({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

void notify(const std::string& method, const json& params)
{
    send({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(c | 0x20);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The file a file: uri names, for the check's messages; other uris as they
// are. Only a label: nothing is opened by it.
std::string path_of(const std::string& uri)
{
    if (uri.compare(0, 7, "file://") != 0)
        return uri;
    std::string path;
    for (std::size_t i = 7; i < uri.size(); ++i) {
        int high = i + 2 < uri.size() && uri[i] == '%' ? hex_digit(uri[i + 1]) : -1;
        int low = high >= 0 ? hex_digit(uri[i + 2]) : -1;
        if (low >= 0) {
            path += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            path += uri[i];
        }
    }
    return path;
}

document* find_document(const json& params)
{
    auto found = server.documents.find(params.at("textDocument").at("uri").get<std::string>());
    return found == server.documents.end() ? nullptr : &found->second;
}

std::size_t offset_in(const analysis& a, const json& position)
{
    lsp_position p{position.at("line").get<int>(), position.at("character").get<int>()};
    return offset_of(a.text, a.lines, p, server.encoding);
}

void publish(const document& d)
{
    notify("textDocument/publishDiagnostics",
           {{"uri", d.uri}, {"version", d.result.version},
            {"diagnostics", diagnostics_of(d.result, server.encoding)}});
}

// The answer to a request about a document whose check is that of its
// text.
void answer(document& d, const json& request)
{
    const json& id = request["id"];
    const std::string method = request["method"];
    const json& params = request["params"];
    const analysis& a = d.result;
    if (method == "textDocument/documentSymbol") {
        reply(id, document_symbols(a, server.hierarchical_symbols, d.uri, server.encoding));
        return;
    }
    if (method == "textDocument/semanticTokens/full")
        return reply(id, semantic_tokens(a, server.encoding));
    if (method == "textDocument/foldingRange")
        return reply(id, folding_ranges(a));
    if (method == "textDocument/codeAction")
        return reply(id, code_actions_in(a, offset_in(a, params.at("range").at("start")),
                                         offset_in(a, params.at("range").at("end")), d.uri, server.encoding));
    std::size_t offset = offset_in(a, params.at("position"));
    if (method == "textDocument/hover") {
        reply(id, hover_at(a, offset, server.encoding));
    } else if (method == "textDocument/definition") {
        reply(id, definition_at(a, offset, d.uri, server.encoding));
    } else if (method == "textDocument/documentHighlight") {
        reply(id, highlights_at(a, offset, server.encoding));
    } else if (method == "textDocument/signatureHelp") {
        reply(id, signature_help_at(a.text, offset));
    } else if (method == "textDocument/references") {
        bool with_declaration = params.value("context", json::object()).value("includeDeclaration", true);
        reply(id, references_at(a, offset, with_declaration, d.uri, server.encoding));
    } else if (method == "textDocument/prepareRename") {
        std::string refusal;
        json result = prepare_rename_at(a, offset, server.encoding, refusal);
        if (refusal.empty())
            reply(id, result);
        else
            reply_error(id, request_failed, refusal);
    } else if (method == "textDocument/rename") {
        std::string refusal;
        json result = rename_at(a, offset, params.at("newName").get<std::string>(), d.uri,
                                server.encoding, server.change_annotations, refusal);
        if (!refusal.empty()) {
            reply_error(id, request_failed, refusal);
            return;
        }
        reply(id, result);
        std::vector<int> copied = copied_assignments_of(a, offset);
        if (!copied.empty() && !result.contains("changeAnnotations"))
            notify("window/showMessage",
                   {{"type", 2},
                    {"message", "korvel: the copied GAUSS statement on line " +
                                    std::to_string(copied.front()) +
                                    " assigns to the old name; the rename leaves copied text as it is"}});
    }
}

// Whether the document's check is that of its text.
bool check_is_current(const document& d)
{
    return !d.dirty && d.has_result && d.result.version == d.version &&
           !(server.check.pid >= 0 && server.check.uri == d.uri);
}

void answer_or_wait(document& d, const json& request)
{
    if (check_is_current(d))
        answer(d, request);
    else
        d.waiting.push_back(request);
}

void answer_waiting(document& d)
{
    std::vector<json> waiting;
    waiting.swap(d.waiting);
    for (const json& request : waiting) {
        try {
            answer(d, request);
        } catch (const json::exception& e) {
            reply_error(request["id"], invalid_params, e.what());
        }
    }
}

void changed(document& d, double delay)
{
    d.dirty = true;
    d.check_at = clock_now() + delay;
}

// Applies one entry of didChange's contentChanges.
void apply_change(document& d, const json& change)
{
    const std::string& text = change.at("text").get_ref<const std::string&>();
    if (!change.contains("range")) {
        d.text = text;
    } else {
        const json& range = change["range"];
        lsp_position start{range.at("start").at("line").get<int>(),
                           range.at("start").at("character").get<int>()};
        lsp_position end{range.at("end").at("line").get<int>(),
                         range.at("end").at("character").get<int>()};
        std::size_t from = offset_of(d.text, d.lines, start, server.encoding);
        std::size_t to = offset_of(d.text, d.lines, end, server.encoding);
        if (to < from)
            std::swap(from, to);
        d.text.replace(from, to - from, text);
    }
    d.lines = line_starts(d.text);
}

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

void open_document(const json& params)
{
    const json& item = params.at("textDocument");
    std::string uri = item.at("uri").get<std::string>();
    document& d = server.documents[uri];
    d.uri = uri;
    d.path = path_of(uri);
    d.text = item.at("text").get<std::string>();
    d.lines = line_starts(d.text);
    d.version = item.value("version", 0LL);
    changed(d, 0);
}

void close_document(const json& params)
{
    document* d = find_document(params);
    if (d == nullptr)
        return;
    if (server.check.pid >= 0 && server.check.uri == d->uri)
        stop_check_process(server.check);
    for (const json& request : d->waiting)
        reply(request["id"], nullptr);
    notify("textDocument/publishDiagnostics", {{"uri", d->uri}, {"diagnostics", json::array()}});
    server.documents.erase(d->uri);
}

// Requests that wait for the check of the current text.
bool is_document_query(const std::string& method)
{
    for (const char* m : {"textDocument/hover", "textDocument/definition", "textDocument/references",
                          "textDocument/documentSymbol", "textDocument/prepareRename",
                          "textDocument/rename", "textDocument/documentHighlight",
                          "textDocument/semanticTokens/full", "textDocument/foldingRange",
                          "textDocument/codeAction", "textDocument/signatureHelp"})
        if (method == m)
            return true;
    return false;
}

void cancel(const json& params)
{
    const json& id = params.at("id");
    for (auto& [uri, d] : server.documents) {
        auto found = std::find_if(d.waiting.begin(), d.waiting.end(),
                                  [&](const json& r) { return r["id"] == id; });
        if (found != d.waiting.end()) {
            reply_error(id, request_cancelled, "cancelled");
            d.waiting.erase(found);
            return;
        }
    }
}

void handle_request(const json& id, const std::string& method, const json& params)
{
    if (method == "initialize") {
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
        server.shutdown_requested = true;
        reply(id, nullptr);
    } else if (is_document_query(method)) {
        document* d = find_document(params);
        if (d == nullptr)
            reply(id, nullptr);
        else
            answer_or_wait(*d, {{"id", id}, {"method", method}, {"params", params}});
    } else if (method == "textDocument/completion") {
        document* d = find_document(params);
        if (d == nullptr) {
            reply(id, nullptr);
            return;
        }
        const json& position = params.at("position");
        lsp_position p{position.at("line").get<int>(), position.at("character").get<int>()};
        reply(id, completion_at(d->text, offset_of(d->text, d->lines, p, server.encoding), d->result));
    } else {
        reply_error(id, method_not_found, "unknown method " + method);
    }
}

void handle_notification(const std::string& method, const json& params)
{
    if (method == "exit") {
        server.exit_requested = true;
        return;
    }
    if (!server.initialized)
        return;
    if (method == "textDocument/didOpen") {
        open_document(params);
    } else if (method == "textDocument/didChange") {
        document* d = find_document(params);
        if (d == nullptr)
            return;
        for (const json& change : params.at("contentChanges"))
            apply_change(*d, change);
        d->version = params.at("textDocument").value("version", d->version + 1);
        changed(*d, server.debounce);
    } else if (method == "textDocument/didSave") {
        document* d = find_document(params);
        if (d != nullptr && check_is_current(*d))
            publish(*d);
        else if (d != nullptr)
            d->check_at = std::min(d->check_at, clock_now());
    } else if (method == "textDocument/didClose") {
        close_document(params);
    } else if (method == "$/cancelRequest") {
        cancel(params);
    }
    // Other notifications are not needed, and the protocol has them ignored.
}

// --- the checks ------------------------------------------------------------

void check_finished()
{
    running_check& check = server.check;
    analysis result;
    finish_check_process(check, result);
    auto found = server.documents.find(check.uri);
    if (found == server.documents.end())
        return;
    document& d = found->second;
    // A check of an older text is of no use: the newest one follows.
    if (check.version != d.version || d.dirty)
        return;
    result.version = d.version;
    result.text = d.text;
    result.lines = d.lines;
    d.result = std::move(result);
    d.has_result = true;
    publish(d);
    answer_waiting(d);
}

// Starts the check of the document that waits longest, once its changes
// have come to rest; a check of an older text of it is stopped first.
void start_checks()
{
    double now = clock_now();
    document* next = nullptr;
    for (auto& [uri, d] : server.documents)
        if (d.dirty && d.check_at <= now && (next == nullptr || d.check_at < next->check_at))
            next = &d;
    if (next == nullptr)
        return;
    running_check& check = server.check;
    if (check.pid >= 0) {
        if (check.uri != next->uri)
            return;
        stop_check_process(check);
    }
    check.uri = next->uri;
    check.version = next->version;
    next->dirty = false;
    if (!start_check_process(check, next->text, next->path, server.limits)) {
        next->result = analysis();
        next->result.version = next->version;
        next->result.text = next->text;
        next->result.lines = next->lines;
        next->result.failure = "no process could be started for it";
        next->has_result = true;
        check.pid = -1;
        publish(*next);
        answer_waiting(*next);
    }
}

// How long the loop may wait for input, in milliseconds: until the next
// check may begin or the running one must end.
int wait_time()
{
    double now = clock_now();
    double until = -1;
    // While a check runs, only a newer text of its own document stops it;
    // the others wait for its end, which its pipe tells.
    bool running = server.check.pid >= 0;
    for (const auto& [uri, d] : server.documents)
        if (d.dirty && (!running || uri == server.check.uri) && (until < 0 || d.check_at < until))
            until = d.check_at;
    if (server.check.pid >= 0 && (until < 0 || server.check.deadline < until))
        until = server.check.deadline;
    if (until < 0)
        return -1;
    return until <= now ? 0 : static_cast<int>(std::ceil((until - now) * 1000));
}

void stop_everything()
{
    stop_check_process(server.check);
}

} // namespace

void handle_message(const std::string& body)
{
    json message;
    try {
        message = json::parse(body);
    } catch (const json::exception& e) {
        reply_error(nullptr, parse_error, std::string("the message is no JSON: ") + e.what());
        return;
    }
    if (!message.is_object()) {
        reply_error(nullptr, invalid_request, "a message is a JSON object");
        return;
    }
    bool has_id = message.contains("id");
    json id = has_id ? message["id"] : json();
    if (has_id && !id.is_number_integer() && !id.is_string() && !id.is_null()) {
        reply_error(nullptr, invalid_request, "the id of a request is a number or a string");
        return;
    }
    auto method = message.find("method");
    if (method == message.end()) {
        // A response to a request of ours: the server sends none.
        if (has_id && (message.contains("result") || message.contains("error")))
            return;
        reply_error(id, invalid_request, "a request names its method");
        return;
    }
    if (!method->is_string() || (message.contains("params") && !message["params"].is_object() &&
                                 !message["params"].is_array())) {
        if (has_id)
            reply_error(id, invalid_request, "the method is a string, the params an object");
        return;
    }
    const json params = message.value("params", json::object());
    try {
        if (has_id)
            handle_request(id, method->get<std::string>(), params);
        else
            handle_notification(method->get<std::string>(), params);
    } catch (const json::exception& e) {
        if (has_id)
            reply_error(id, invalid_params, std::string("the params are not as the method takes them: ") + e.what());
    }
}

int serve(int in_fd)
{
    char block[1 << 16];
    std::string body;
    for (;;) {
        start_checks();
        pollfd fds[2] = {{in_fd, POLLIN, 0}, {server.check.fd, POLLIN, 0}};
        int count = server.check.pid >= 0 ? 2 : 1;
        int ready = poll(fds, static_cast<nfds_t>(count), wait_time());
        if (ready < 0 && errno != EINTR)
            break;
        if (count == 2 && fds[1].revents != 0 && read_check_process(server.check))
            check_finished();
        if (server.check.pid >= 0 && clock_now() > server.check.deadline) {
            // Past its time: stopped, and reported as such.
            kill(server.check.pid, SIGKILL);
            check_finished();
        }
        if (fds[0].revents != 0) {
            ssize_t n = read(in_fd, block, sizeof block);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            frame_feed(server.reader, block, static_cast<std::size_t>(n));
            for (;;) {
                frame_status status = frame_next(server.reader, body);
                if (status == frame_status::incomplete)
                    break;
                if (status == frame_status::bad_header)
                    reply_error(nullptr, parse_error, "a message without a valid Content-Length");
                else
                    handle_message(body);
                if (server.exit_requested)
                    break;
            }
            body.clear();
            body.shrink_to_fit();
        }
        if (server.exit_requested)
            break;
    }
    stop_everything();
    return server.shutdown_requested ? 0 : 1;
}
