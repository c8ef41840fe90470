/* A stand-in for the programs Kestrune starts (xfce4-terminal, gedit).
 *
 * Put first on PATH under a program's name, it records each call in the folder
 * named by RECORDER_DIR, as files numbered in call order:
 *   NNN.argv   the argument vector, program name first, each argument ended by NUL
 *   NNN.inner  for xfce4-terminal: the -e command split by g_shell_parse_argv,
 *              the parser the real terminal uses, each word ended by NUL
 *              (NNN.inner-error holds the parser's message if it refused)
 *   NNN.ran    for xfce4-terminal: the argument vector that the inner program
 *              received. Like the terminal, the stand-in starts the inner words
 *              with execvp, without a shell; put first on PATH under the inner
 *              program's name too, it records that call here instead of taking
 *              a number of its own. (NNN.exec-error: the inner program could
 *              not be started.)
 *   NNN.stdin  "eof" if standard input reached its end within three seconds,
 *              "open" if it did not (a child reading it would wait forever)
 *
 * Started as ssh itself (not as the inner program) with RECORDER_SSH_CONFIG
 * set, it records nothing and runs the real /usr/bin/ssh with -F and that
 * file, so that ssh reads a test's configuration in place of the account's.
 *   NNN.done   written last, RECORDER_DELAY_MS milliseconds after the start, or
 *              once the file named by RECORDER_HOLD_UNTIL exists (at most a
 *              minute), as a terminal window stays until it is closed; a
 *              file NNN.close in the folder ends that one call alone, as
 *              closing one of several windows does
 */
#include <glib.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

static void write_file(const char *path, const char *data, size_t size)
{
    FILE *file = fopen(path, "wb");
    if (!file || fwrite(data, 1, size, file) != size || fclose(file) != 0) {
        fprintf(stderr, "recorder: cannot write %s\n", path);
        exit(2);
    }
}

static void write_words(const char *path, char **words, int count)
{
    GString *data = g_string_new(NULL);
    for (int i = 0; i < count; i++)
        g_string_append_len(data, words[i], (gssize)strlen(words[i]) + 1);
    write_file(path, data->str, data->len);
    g_string_free(data, TRUE);
}

/* Claims the next free call number by creating its .argv file exclusively. */
static int claim_number(const char *dir)
{
    for (int n = 0; n < 1000; n++) {
        char *path = g_strdup_printf("%s/%03d.argv", dir, n);
        int fd = open(path, O_WRONLY | O_CREAT | O_EXCL, 0644);
        g_free(path);
        if (fd >= 0) {
            close(fd);
            return n;
        }
        if (errno != EEXIST)
            break;
    }
    fprintf(stderr, "recorder: cannot claim a record in %s\n", dir);
    exit(2);
}

static const char *stdin_state(void)
{
    char buffer[4096];
    for (;;) {
        struct pollfd input = { .fd = 0, .events = POLLIN };
        if (poll(&input, 1, 3000) <= 0)
            return "open";
        ssize_t got = read(0, buffer, sizeof buffer);
        if (got <= 0)
            return "eof";
    }
}

/* Starts the inner words as the terminal does, and waits for them. */
static void run_inner(const char *base, char **inner)
{
    char *record = g_strdup_printf("RECORDER_RUN=%s", base);
    const pid_t child = fork();
    if (child == 0) {
        putenv(record);
        execvp(inner[0], inner);
        char *path = g_strdup_printf("%s.exec-error", base);
        const char *reason = strerror(errno);
        write_file(path, reason, strlen(reason));
        _exit(127);
    }
    if (child > 0)
        waitpid(child, NULL, 0);
    g_free(record);
}

static void hold(const char *base)
{
    const char *delay = getenv("RECORDER_DELAY_MS");
    if (delay)
        g_usleep((gulong)atol(delay) * 1000);
    const char *until = getenv("RECORDER_HOLD_UNTIL");
    char *close = g_strdup_printf("%s.close", base);
    for (int i = 0; until && i < 600 && access(until, F_OK) != 0 && access(close, F_OK) != 0; i++)
        g_usleep(100 * 1000);
    g_free(close);
}

int main(int argc, char **argv)
{
    /* Started by the terminal stand-in as its inner program. */
    const char *run = getenv("RECORDER_RUN");
    if (run) {
        char *path = g_strdup_printf("%s.ran", run);
        argv[0] = g_path_get_basename(argv[0]);
        write_words(path, argv, argc);
        return 0;
    }

    const char *ssh_config = getenv("RECORDER_SSH_CONFIG");
    char *called = g_path_get_basename(argv[0]);
    if (ssh_config && strcmp(called, "ssh") == 0) {
        char **ssh = g_new0(char *, argc + 3);
        ssh[0] = "ssh";
        ssh[1] = "-F";
        ssh[2] = (char *)ssh_config;
        for (int i = 1; i < argc; i++)
            ssh[i + 2] = argv[i];
        execv("/usr/bin/ssh", ssh);
        perror("recorder: cannot run /usr/bin/ssh");
        return 127;
    }
    g_free(called);

    const char *dir = getenv("RECORDER_DIR");
    if (!dir) {
        fprintf(stderr, "recorder: RECORDER_DIR is not set\n");
        return 2;
    }
    const int n = claim_number(dir);
    char *base = g_strdup_printf("%s/%03d", dir, n);
    char *path = g_strdup_printf("%s.argv", base);
    char *name = g_path_get_basename(argv[0]);
    char **words = g_new0(char *, argc + 1);
    words[0] = name;
    for (int i = 1; i < argc; i++)
        words[i] = argv[i];
    write_words(path, words, argc);
    g_free(path);

    if (strcmp(name, "xfce4-terminal") == 0) {
        for (int i = 1; i + 1 < argc; i++) {
            if (strcmp(argv[i], "-e") != 0)
                continue;
            int inner_count = 0;
            char **inner = NULL;
            GError *error = NULL;
            if (g_shell_parse_argv(argv[i + 1], &inner_count, &inner, &error)) {
                path = g_strdup_printf("%s.inner", base);
                write_words(path, inner, inner_count);
                run_inner(base, inner);
                g_strfreev(inner);
            } else {
                path = g_strdup_printf("%s.inner-error", base);
                write_file(path, error->message, strlen(error->message));
                g_error_free(error);
            }
            g_free(path);
            break;
        }
    }

    const char *state = stdin_state();
    path = g_strdup_printf("%s.stdin", base);
    write_file(path, state, strlen(state));
    g_free(path);

    hold(base);
    path = g_strdup_printf("%s.done", base);
    write_file(path, "", 0);
    g_free(path);
    return 0;
}
