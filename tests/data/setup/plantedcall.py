# A planted fault for the set-up check: a tool that runs a program whose package the set-up does
# not install.
import subprocess

subprocess.run(["@PROGRAM@", "-batch"], check=True)
