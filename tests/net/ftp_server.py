#!/usr/bin/python3
"""A loopback FTP (or FTPS) server for the upload tests: one user, one folder, an ephemeral port.

Writes "PORT PID" to the --ready file once it listens, and serves until it is killed.
"""
import argparse
import os

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--ready", required=True)
    parser.add_argument("--cert", help="certificate and key (PEM) for explicit TLS")
    parser.add_argument("--tls-required", action="store_true")
    args = parser.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.dir, perm="elradfmwMT")
    handler = FTPHandler
    if args.cert:
        from pyftpdlib.handlers import TLS_FTPHandler
        handler = TLS_FTPHandler
        handler.certfile = args.cert
        handler.tls_control_required = args.tls_required
    handler.authorizer = authorizer
    handler.auth_failed_timeout = 0  # a wrong password answers at once
    server = FTPServer(("127.0.0.1", 0), handler)
    port = server.socket.getsockname()[1]
    with open(args.ready + ".tmp", "w") as ready:
        ready.write("%d %d\n" % (port, os.getpid()))
    os.rename(args.ready + ".tmp", args.ready)
    server.serve_forever()


if __name__ == "__main__":
    main()
