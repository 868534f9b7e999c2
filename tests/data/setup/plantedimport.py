# A planted fault for the set-up check: a module that no package of the set-up brings.
import yaml

print(yaml.safe_dump({}))
