/*
 * Turns vrxctl's argument list and environment into a VrxctlOptions. split first sorts the
 * arguments into short options, long options and positionals without judging their meaning. parse
 * then runs the take steps in a fixed order: command word, agent and path, format, row, time-out,
 * retries, version, credentials, context. Each step reads the raw options and fills its part of
 * the result. The first problem found throws a Usage VrxctlFailure prefixed with "vrxctl: ", so
 * the order of the steps decides which error a line with several mistakes reports.
 */
#include "vrxctl/VrxctlOptions.h"

#include "mgmtlib/NmHexText.h"
#include "vrxctl/VrxctlFailure.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace {

// USM keys are made from passwords of at least this many characters.
constexpr int MinimumPasswordLength = 8;

[[noreturn]] void usageError(const QString& message)
{
    throw VrxctlFailure(VrxctlFailure::Usage, QStringLiteral("vrxctl: ") + message);
}

// Protocol and level names compare without case and without hyphens, so
// that "SHA-256", "sha256" and "SHA256" are one name.
QString nameKey(const QString& text)
{
    // Every table key below must already be in this lower-case, hyphen-free form, or it could
    // never be found.
    QString key = text.toLower();
    key.remove(QLatin1Char('-'));
    return key;
}

std::uint8_t parseVersion(const QString& text)
{
    // Versions compare exactly: "2c", "2C" and "2" are v2c, while "v2c" or "3 " is refused.
    if (text == QLatin1String("1"))
        return NmSNMPSecurity::V1;
    if (text == QLatin1String("2c") || text == QLatin1String("2C") || text == QLatin1String("2"))
        return NmSNMPSecurity::V2c;
    if (text == QLatin1String("3"))
        return NmSNMPSecurity::V3;
    usageError(QStringLiteral("-v takes 1, 2c or 3, not \"%1\"").arg(text));
}

// The values of -l, -a and -x are not repeated in their errors: a password
// typed in the wrong place would otherwise end up on the screen.
std::int32_t parseLevel(const QString& text)
{
    // Besides the names, "1", "2" and "3" select noAuthNoPriv, authNoPriv and authPriv, and
    // "noauth", "auth" and "priv" are short forms.
    static const QHash<QString, std::int32_t> levels = {
        {QStringLiteral("noauthnopriv"), NmSNMPSecurity::NoAuthNoPriv}, {QStringLiteral("noauth"), NmSNMPSecurity::NoAuthNoPriv},
        {QStringLiteral("1"), NmSNMPSecurity::NoAuthNoPriv},            {QStringLiteral("authnopriv"), NmSNMPSecurity::AuthNoPriv},
        {QStringLiteral("auth"), NmSNMPSecurity::AuthNoPriv},           {QStringLiteral("2"), NmSNMPSecurity::AuthNoPriv},
        {QStringLiteral("authpriv"), NmSNMPSecurity::AuthPriv},         {QStringLiteral("priv"), NmSNMPSecurity::AuthPriv},
        {QStringLiteral("3"), NmSNMPSecurity::AuthPriv},
    };
    const auto it = levels.find(nameKey(text));
    if (it == levels.end())
        usageError(QStringLiteral("-l takes the security level: noAuthNoPriv, authNoPriv or authPriv"));
    return it.value();
}

std::int32_t parseAuthProtocol(const QString& text)
{
    // Plain "sha" and "sha1" both select AuthSHA.
    static const QHash<QString, std::int32_t> protocols = {
        {QStringLiteral("md5"), NmSNMPSecurity::AuthMD5},       {QStringLiteral("sha"), NmSNMPSecurity::AuthSHA},
        {QStringLiteral("sha1"), NmSNMPSecurity::AuthSHA},      {QStringLiteral("sha224"), NmSNMPSecurity::AuthSHA224},
        {QStringLiteral("sha256"), NmSNMPSecurity::AuthSHA256}, {QStringLiteral("sha384"), NmSNMPSecurity::AuthSHA384},
        {QStringLiteral("sha512"), NmSNMPSecurity::AuthSHA512},
    };
    const auto it = protocols.find(nameKey(text));
    if (it == protocols.end())
        usageError(QStringLiteral("-a takes the authentication protocol: MD5, SHA, SHA-224, SHA-256, SHA-384 or SHA-512"));
    return it.value();
}

std::int32_t parsePrivProtocol(const QString& text)
{
    // "aes" without a size selects AES-128.
    static const QHash<QString, std::int32_t> protocols = {
        {QStringLiteral("des"), NmSNMPSecurity::PrivDES},       {QStringLiteral("aes"), NmSNMPSecurity::PrivAES128},
        {QStringLiteral("aes128"), NmSNMPSecurity::PrivAES128}, {QStringLiteral("aes192"), NmSNMPSecurity::PrivAES192},
        {QStringLiteral("aes256"), NmSNMPSecurity::PrivAES256},
    };
    const auto it = protocols.find(nameKey(text));
    if (it == protocols.end())
        usageError(QStringLiteral("-x takes the privacy protocol: DES, AES, AES-192 or AES-256"));
    return it.value();
}

// Net-SNMP's form: hexadecimal octets, "0x" allowed in front.
QString parseContextEngineId(const QString& text)
{
    QString hex = text;
    // One leading "0x" or "0X" is dropped.
    if (hex.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        hex = hex.mid(2);
    // An even hex length of 2 to 64 gives 1 to 32 whole octets. "0x" alone leaves nothing and is
    // refused, and "0x123" has an odd number of digits.
    if (hex.isEmpty() || hex.size() % 2 != 0 || hex.size() > 64)
        usageError(QStringLiteral("-E takes the context engine ID as 1 to 32 octets in hexadecimal"));
    for (const QChar c : hex)
        if (!NmHexText::isHexDigit(c))
            usageError(QStringLiteral("-E takes the context engine ID as 1 to 32 octets in hexadecimal"));
    const QByteArray octets = NmHexText::toOctets(hex);
    // The request engine puts the ID into each PDU as UTF-8 text, which
    // carries only the octets below 80 unchanged.
    for (const char octet : octets)
        if (static_cast<unsigned char>(octet) >= 0x80)
            usageError(QStringLiteral("-E: context engine IDs with octets of 80 or more cannot be sent yet"));
    // fromLatin1 maps each octet to the character with the same code, so "0102" becomes the two
    // characters U+0001 and U+0002.
    return QString::fromLatin1(octets);
}

// A dotted IPv4 address (four numbers of 0-255), or a DNS name: labels of
// letters, digits and hyphens whose last label is no number. The resolver
// reads names ending in a number ("0x7f.1", "2130706433") as addresses in a
// short, octal or hexadecimal form: another place than the one written.
bool isHostName(const QString& host)
{
    static const QRegularExpression dotted(QStringLiteral("^[0-9.]+$"));
    if (dotted.match(host).hasMatch()) {
        const QStringList parts = host.split(QLatin1Char('.'));
        if (parts.size() != 4)
            return false;
        for (const QString& part : parts) {
            bool ok = false;
            if (part.isEmpty() || part.size() > 3 || part.toUInt(&ok) > 255 || !ok)
                return false;
        }
        return true;
    }
    // Names are at most 253 characters long, made of labels of 1 to 63 characters that neither
    // start nor end with a hyphen, with one trailing dot allowed.
    static const QRegularExpression name(QStringLiteral(
        "^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\.?$"));
    // The last label may be neither all digits nor 0x followed by hex digits, case ignored. So
    // "switch.lab" passes, while "lab.42" and "lab.0X1F." do not.
    static const QRegularExpression numericLabel(QStringLiteral("(^|\\.)(0x[0-9a-f]*|[0-9]+)\\.?$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    return name.match(host).hasMatch() && !numericLabel.match(host).hasMatch();
}

// HOST[:PORT], optionally with Net-SNMP's "udp:" transport in front.
void parseAgent(const QString& text, NmSNMPDevice& device)
{
    QString rest = text;
    // Only a "udp:" prefix, in any case, is dropped. After it at most one colon may remain, so
    // "tcp:host:161" and "::1" are refused, as is anything starting with a bracket.
    if (rest.startsWith(QLatin1String("udp:"), Qt::CaseInsensitive))
        rest = rest.mid(4);
    // Other transports ("tcp:", "udp6:") and IPv6 literals have more colons.
    if (rest.count(QLatin1Char(':')) > 1 || rest.startsWith(QLatin1Char('[')))
        usageError(QStringLiteral("the agent is reached over UDP and IPv4 only: give HOST[:PORT]"));
    QString host = rest;
    std::uint16_t port = 161;
    if (const qsizetype colon = rest.indexOf(QLatin1Char(':')); colon >= 0) {
        host = rest.left(colon);
        // Digits only: the number reader would also take "+161" and " 161".
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
        const QString portText = rest.mid(colon + 1);
        // A port text that is not 1 to 5 digits counts as 0 and fails the range test. So "host:",
        // "host:0", "host:+161" and "host:70000" are all refused.
        const uint number = digits.match(portText).hasMatch() ? portText.toUInt() : 0;
        if (number < 1 || number > 65535)
            usageError(QStringLiteral("the agent's port must be a number from 1 to 65535"));
        port = static_cast<std::uint16_t>(number);
    }
    // ":161" leaves an empty host.
    if (host.isEmpty())
        usageError(QStringLiteral("the agent needs a host: HOST[:PORT]"));
    // "HOST/PORT" and other forms would reach port 161 of a host by another name.
    if (!isHostName(host))
        usageError(QStringLiteral("\"%1\" is no IPv4 address or host name: give the agent as HOST[:PORT]").arg(host));
    device.address = host;
    device.port = port;
}

void checkPassword(const QString& password, const char* what)
{
    // The length counts the QString's UTF-16 code units.
    if (password.size() < MinimumPasswordLength)
        usageError(QStringLiteral("the %1 password needs at least %2 characters").arg(QLatin1String(what)).arg(MinimumPasswordLength));
}

struct RawOptions {
    QHash<QChar, QString> letters;   // short options with their values
    QHash<QString, QString> longs;   // long options with their values ("" for switches)
    QStringList positionals;
};

RawOptions split(const QStringList& arguments)
{
    // These letters take a value, either attached ("-cpublic") or as the next argument. Letters
    // cannot be bundled, so "-vc" is -v with the value "c".
    static const QString valueLetters = QStringLiteral("vcWulaAxXnEtr");
    static const QStringList valueLongs = {QStringLiteral("format"), QStringLiteral("row"), QStringLiteral("write-community")};
    static const QStringList switchLongs = {QStringLiteral("json"), QStringLiteral("help"), QStringLiteral("version"),
                                            QStringLiteral("get-next")};

    RawOptions raw;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // A lone "-" and any text not starting with "-" are positionals, as is everything after
        // "--".
        if (optionsEnded || a.size() < 2 || a[0] != QLatin1Char('-')) {
            raw.positionals << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (a.startsWith(QLatin1String("--"))) {
            const qsizetype eq = a.indexOf(QLatin1Char('='));
            // For "--format=csv", eq is 8 and the name is a.mid(2, 6), which is "format".
            const QString name = a.mid(2, eq < 0 ? -1 : eq - 2);
            if (valueLongs.contains(name)) {
                QString value;
                if (eq >= 0)
                    value = a.mid(eq + 1);
                else if (i + 1 < arguments.size())
                    value = arguments[++i];
                else
                    usageError(QStringLiteral("--%1 needs a value").arg(name));
                // A repeated option replaces the earlier value, because QHash::insert overwrites.
                // The next argument is taken as the value even when it starts with "-".
                raw.longs.insert(name, value);
            } else if (switchLongs.contains(name) && eq < 0) {
                raw.longs.insert(name, QString());
            } else {
                // Unknown names end here, and so do switches written with "=", such as "--json=1".
                // The error names only the part before "=".
                usageError(QStringLiteral("unknown option --%1 (see vrxctl --help)").arg(name));
            }
            continue;
        }
        const QChar letter = a[1];
        // Only the exact argument "-h" means help; "-hx" is refused as an unknown -h.
        if (letter == QLatin1Char('h') && a.size() == 2) {
            // -h is stored as the help switch, the same as --help.
            raw.longs.insert(QStringLiteral("help"), QString());
        } else if (valueLetters.contains(letter)) {
            QString value;
            if (a.size() > 2)
                value = a.mid(2);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                usageError(QStringLiteral("-%1 needs a value").arg(letter));
            raw.letters.insert(letter, value);
        } else {
            usageError(QStringLiteral("unknown option -%1 (see vrxctl --help)").arg(letter));
        }
    }
    return raw;
}

using Command = VrxctlOptions::Command;

// The command word; false when the command line is complete with it (help,
// version, catalogue).
bool takeCommand(const RawOptions& raw, QStringList& positionals, VrxctlOptions& o, QString& word)
{
    if (positionals.isEmpty()) {
        // With no command word, --version wins over --help. Other options were already split and
        // are ignored.
        if (raw.longs.contains(QStringLiteral("version")))
            o.command = Command::Version;
        else if (raw.longs.contains(QStringLiteral("help")))
            o.command = Command::Help;
        else
            usageError(QStringLiteral("no command given (see vrxctl --help)"));
        return false;
    }
    static const QHash<QString, Command> commands = {
        {QStringLiteral("help"), Command::Help},     {QStringLiteral("catalogue"), Command::Catalogue},
        {QStringLiteral("catalog"), Command::Catalogue}, {QStringLiteral("read"), Command::Read},
        {QStringLiteral("set"), Command::Set},       {QStringLiteral("add"), Command::Add},
        {QStringLiteral("delete"), Command::Delete},
    };
    word = positionals.takeFirst();
    // Command words are case-sensitive, so "Read" is unknown, while "catalog" is accepted as a
    // spelling of catalogue.
    if (!commands.contains(word))
        usageError(QStringLiteral("unknown command \"%1\" (see vrxctl --help)").arg(word));
    o.command = commands.value(word);
    // --help after any command word turns the line into a help request, and the remaining
    // arguments are not read.
    if (raw.longs.contains(QStringLiteral("help")) || o.command == Command::Help) {
        o.command = Command::Help;
        return false;
    }

    // Rejects an option given with a command it has no meaning for, such as "read --row 1".
    const auto onlyWith = [&](const QString& name, std::initializer_list<Command> allowed) {
        if (raw.longs.contains(name) && std::find(allowed.begin(), allowed.end(), o.command) == allowed.end())
            usageError(QStringLiteral("--%1 does not go with %2").arg(name, word));
    };
    onlyWith(QStringLiteral("json"), {Command::Catalogue});
    onlyWith(QStringLiteral("format"), {Command::Read});
    onlyWith(QStringLiteral("get-next"), {Command::Read, Command::Set, Command::Add, Command::Delete});
    onlyWith(QStringLiteral("row"), {Command::Set, Command::Add, Command::Delete});

    if (o.command == Command::Catalogue) {
        if (!positionals.isEmpty())
            usageError(QStringLiteral("catalogue takes no further arguments"));
        o.json = raw.longs.contains(QStringLiteral("json"));
        return false;
    }
    // Only read, set, add and delete go on to need an agent and credentials.
    return true;
}

// The agent, the window path and the command's own arguments.
void takeTarget(const RawOptions& raw, QStringList& positionals, VrxctlOptions& o, const QString& word)
{
    // The agent and the path come first, in that order, before any FIELD=VALUE.
    if (positionals.size() < 2)
        usageError(QStringLiteral("%1 needs the agent and the window path: vrxctl %1 [OPTIONS] HOST[:PORT] PATH").arg(word));
    parseAgent(positionals.takeFirst(), o.device);
    o.path = positionals.takeFirst();
    if (o.command == Command::Set || o.command == Command::Add) {
        // Everything after the path is an assignment. "add --row 1" with no assignment is allowed,
        // but set always needs one. The check only requires an "=" somewhere, so "=5" passes here.
        o.assignments = positionals;
        if (o.assignments.isEmpty() && !(o.command == Command::Add && raw.longs.contains(QStringLiteral("row"))))
            usageError(QStringLiteral("%1 needs at least one FIELD=VALUE").arg(word));
        for (const QString& a : o.assignments)
            if (!a.contains(QLatin1Char('=')))
                usageError(QStringLiteral("\"%1\" is no FIELD=VALUE").arg(a));
    } else if (!positionals.isEmpty()) {
        usageError(QStringLiteral("%1 takes no FIELD=VALUE arguments").arg(word));
    }
}

// --format tsv|csv|json
void takeFormat(const RawOptions& raw, VrxctlOptions& o)
{
    if (!raw.longs.contains(QStringLiteral("format")))
        return;
    static const QHash<QString, VrxctlOptions::Format> formats = {{QStringLiteral("tsv"), VrxctlOptions::Format::Tsv},
                                                                  {QStringLiteral("csv"), VrxctlOptions::Format::Csv},
                                                                  {QStringLiteral("json"), VrxctlOptions::Format::Json}};
    // The format name is lower-cased first, so "CSV" works.
    const QString f = raw.longs.value(QStringLiteral("format")).toLower();
    if (!formats.contains(f))
        usageError(QStringLiteral("--format takes tsv, csv or json"));
    o.format = formats.value(f);
}

// --row INDEX; delete cannot do without it.
void takeRow(const RawOptions& raw, VrxctlOptions& o)
{
    if (raw.longs.contains(QStringLiteral("row"))) {
        o.rowGiven = true;
        o.row = raw.longs.value(QStringLiteral("row"));
    }
    // bulkWalk is set for every command that reaches this point, and it is true unless --get-next
    // was given.
    o.bulkWalk = !raw.longs.contains(QStringLiteral("get-next"));
    if (o.command == Command::Delete && !o.rowGiven)
        usageError(QStringLiteral("delete needs the row: --row INDEX"));
}

// -t SECONDS: the time-out of each try.
void takeTimeout(const RawOptions& raw, VrxctlOptions& o)
{
    if (!raw.letters.contains(u't'))
        return;
    bool ok = false;
    const double seconds = raw.letters.value(u't').toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > 86400)
        usageError(QStringLiteral("-t takes a time-out in seconds, more than 0 and at most 86400"));
    // Seconds become hundredths of a second. 1.5 gives 150, 0.004 rounds to 0 and is raised to 1,
    // and the upper bound 86400 gives 8640000, well inside int32.
    o.timeout = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(seconds * 100)));
    o.timeoutGiven = true;
}

// -r RETRIES
void takeRetries(const RawOptions& raw, VrxctlOptions& o)
{
    if (!raw.letters.contains(u'r'))
        return;
    bool ok = false;
    // The base is given as 10, so "010" means ten retries.
    const int retries = raw.letters.value(u'r').toInt(&ok, 10);
    if (!ok || retries < 0 || retries > 100)
        usageError(QStringLiteral("-r takes a number of retries from 0 to 100"));
    o.retries = retries;
}

// An option's value, else the environment variable's. Option values win.
QString secretOf(const RawOptions& raw, QChar letter, const char* variable, const QProcessEnvironment& environment)
{
    // An option given with an empty value still wins. "-c ''" leaves the community empty, and the
    // caller's error follows instead of the environment's value being used.
    if (raw.letters.contains(letter))
        return raw.letters.value(letter);
    return environment.value(QLatin1String(variable));
}

// SNMPv3: -u, -l (or the level the passwords given make), -a/-A, -x/-X.
void takeUser(const RawOptions& raw, const QProcessEnvironment& environment, VrxctlOptions& o)
{
    // Switching to USM clears any community, so a v3 result carries none.
    o.security.securityModel = 3; // USM
    o.security.readCommunity.clear();
    o.security.writeCommunity.clear();
    o.security.securityName = raw.letters.value(u'u');
    if (o.security.securityName.isEmpty())
        usageError(QStringLiteral("SNMPv3 needs a user name (-u)"));
    const QString authPassword = secretOf(raw, u'A', VrxctlOptions::AuthPasswordVariable, environment);
    const QString privPassword = secretOf(raw, u'X', VrxctlOptions::PrivPasswordVariable, environment);
    std::int32_t level = NmSNMPSecurity::NoAuthNoPriv;
    // Without -l the level follows the passwords found. A privacy password alone already means
    // authPriv, which then still demands -a and an authentication password.
    if (raw.letters.contains(u'l'))
        level = parseLevel(raw.letters.value(u'l'));
    else if (!privPassword.isEmpty())
        level = NmSNMPSecurity::AuthPriv;
    else if (!authPassword.isEmpty())
        level = NmSNMPSecurity::AuthNoPriv;
    o.security.securityLevel = level;
    // -a has no default. A level with authentication stops without it, and the password must meet
    // the eight-character minimum.
    if (level >= NmSNMPSecurity::AuthNoPriv) {
        if (!raw.letters.contains(u'a'))
            usageError(QStringLiteral("%1 needs the authentication protocol (-a MD5|SHA)")
                           .arg(level == NmSNMPSecurity::AuthPriv ? QStringLiteral("authPriv") : QStringLiteral("authNoPriv")));
        o.security.authProtocol = parseAuthProtocol(raw.letters.value(u'a'));
        if (authPassword.isEmpty())
            usageError(QStringLiteral("the authentication password is missing (-A or %1)")
                           .arg(QLatin1String(VrxctlOptions::AuthPasswordVariable)));
        checkPassword(authPassword, "authentication");
        o.security.authPassword = authPassword;
    }
    // Privacy adds -x and its own password, under the same minimum.
    if (level == NmSNMPSecurity::AuthPriv) {
        if (!raw.letters.contains(u'x'))
            usageError(QStringLiteral("authPriv needs the privacy protocol (-x DES|AES)"));
        o.security.privProtocol = parsePrivProtocol(raw.letters.value(u'x'));
        if (privPassword.isEmpty())
            usageError(QStringLiteral("the privacy password is missing (-X or %1)")
                           .arg(QLatin1String(VrxctlOptions::PrivPasswordVariable)));
        checkPassword(privPassword, "privacy");
        o.security.privPassword = privPassword;
    }
}

// SNMPv1 and v2c: -c, and -W / --write-community (default: the community).
void takeCommunities(const RawOptions& raw, const QProcessEnvironment& environment, VrxctlOptions& o)
{
    const QString community = secretOf(raw, u'c', VrxctlOptions::CommunityVariable, environment);
    if (community.isEmpty())
        usageError(QStringLiteral("SNMPv1 and SNMPv2c need a community (-c or %1)")
                       .arg(QLatin1String(VrxctlOptions::CommunityVariable)));
    o.security.readCommunity = community;
    // The write community is taken from -W, then --write-community, then the environment variable,
    // then the read community. An empty -W falls through to the environment, and with only "-c
    // public" both communities are "public".
    QString write = raw.longs.value(QStringLiteral("write-community"));
    if (raw.letters.contains(u'W'))
        write = raw.letters.value(u'W');
    if (write.isEmpty())
        write = environment.value(QLatin1String(VrxctlOptions::WriteCommunityVariable));
    o.security.writeCommunity = write.isEmpty() ? community : write;
}

// -n NAME, -E HEX
void takeScope(const RawOptions& raw, VrxctlOptions& o)
{
    // -n is stored as given, empty names included; -E goes through the hex checks.
    if (raw.letters.contains(u'n'))
        o.scope.contextName = raw.letters.value(u'n');
    if (raw.letters.contains(u'E'))
        o.scope.contextEngineId = parseContextEngineId(raw.letters.value(u'E'));
}

} // namespace

VrxctlOptions VrxctlOptions::parse(const QStringList& arguments, const QProcessEnvironment& environment)
{
    const RawOptions raw = split(arguments);
    VrxctlOptions o;
    QStringList positionals = raw.positionals;
    QString word;
    // Help, version and catalogue end here, so their lines are never checked for an agent, a
    // version or credentials.
    if (!takeCommand(raw, positionals, o, word))
        return o;
    takeTarget(raw, positionals, o, word);
    takeFormat(raw, o);
    takeRow(raw, o);
    takeTimeout(raw, o);
    takeRetries(raw, o);
    // The version is read after the target, so a bad -v is reported only once the agent and path
    // have passed. Without -v the request is v2c.
    o.security.version = raw.letters.contains(u'v') ? parseVersion(raw.letters.value(u'v')) : std::uint8_t(NmSNMPSecurity::V2c);
    // v3 takes its user and passwords, while v1 and v2c take communities. The options of the other
    // family are ignored.
    if (o.security.version == NmSNMPSecurity::V3)
        takeUser(raw, environment, o);
    else
        takeCommunities(raw, environment, o);
    takeScope(raw, o);
    return o;
}

QString VrxctlOptions::usage()
{
    // The exit statuses listed here are VrxctlFailure's Snmp, Usage and Refused values.
    return QStringLiteral(
        "Usage:\n"
        "  vrxctl catalogue [--json]\n"
        "  vrxctl read   [OPTIONS] HOST[:PORT] PATH [--format tsv|csv|json]\n"
        "  vrxctl set    [OPTIONS] HOST[:PORT] PATH [--row INDEX] FIELD=VALUE...\n"
        "  vrxctl add    [OPTIONS] HOST[:PORT] PATH [--row INDEX] FIELD=VALUE...\n"
        "  vrxctl delete [OPTIONS] HOST[:PORT] PATH --row INDEX\n"
        "\n"
        "PATH is the menu path of a generated window, captions joined by \" > \"\n"
        "(\"Bridge > 802.1D > Information\"); a page window takes \"PATH > PAGE\".\n"
        "FIELD is a field's label or its position (from 0); INDEX the row's index\n"
        "values as the list shows them, separated by commas (\\, for a comma).\n"
        "\n"
        "Options:\n"
        "  -v 1|2c|3          SNMP version (default 2c)\n"
        "  -c COMMUNITY       community (or VRXCTL_COMMUNITY)\n"
        "  -W COMMUNITY       write community, --write-community (or VRXCTL_WRITE_COMMUNITY;\n"
        "                     default: the community)\n"
        "  -u NAME            SNMPv3 user name\n"
        "  -l LEVEL           noAuthNoPriv|authNoPriv|authPriv (default: from the passwords given)\n"
        "  -a PROTOCOL        MD5|SHA (SHA-224, SHA-256, SHA-384, SHA-512)\n"
        "  -A PASSWORD        authentication password (better: VRXCTL_AUTH_PASSWORD)\n"
        "  -x PROTOCOL        DES|AES (AES-192, AES-256)\n"
        "  -X PASSWORD        privacy password (better: VRXCTL_PRIV_PASSWORD)\n"
        "  -n NAME            context name\n"
        "  -E HEX             context engine ID\n"
        "  -t SECONDS         time-out of each try (default 1, or the window's own)\n"
        "  -r RETRIES         retries (default 1)\n"
        "  --get-next         walk tables with get-next only, for an agent that\n"
        "                     mishandles GETBULK (SNMPv2c and v3 use GETBULK)\n"
        "\n"
        "Exit status: 0 done, 1 SNMP error, 2 usage error, 3 input refused by the\n"
        "window's checks (nothing was sent).\n");
}
