#!/bin/sh
# Installer of the outside mouse tool Varnix. The tool exists only for Windows, so this only
# tells the user; nothing is installed.
echo "ruvok37.exe: マウスツール Varnix はこのシステムでは使えません (Windows 専用)。インストールは行いません。"
exit 0
