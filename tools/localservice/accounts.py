"""The account a login names: its person, its options and the versions of the data it uses."""

import json

from . import pages
from .collation import DEFAULT_LANGUAGE
from .rpc import ERR_OK, rpc_method


def default_functions(base_url, language=DEFAULT_LANGUAGE):
    """The options of an account without options of its own (the demo account): every option the
    program knows, every feature on, so that a newcomer sees all of it. Its help and account pages
    are the service's own, in the language given where they have it."""
    return {
        "scan": {
            "calibration": True, "environment": True, "environment_name": "Environment",
            "full_scan": True, "full_scan_name": "Full Scan", "one_finger": True,
            "one_finger_name": "One Finger", "stress_test": True,
            "stress_test_name": "Stress Scan", "environment_skip_time": 180000,
            "one_finger_min_images": 4,
            # Pictures of a one-finger series are fingers (on: "images" of anything).
            "one_finger_not_finger": False,
        },
        # Every view of the full-scan results and comparison windows, with the account's names
        # of some of them.
        "view": {
            "fingers": True, "efield": True, "efield_sectors": True, "chakras": True,
            "chakras_description": True, "analysis": True, "analysis_name": "Analysis",
            "analysis_header": "Energy Scan Analysis", "export_to_csv": True,
            "organs_balance": True, "organs_energy": True, "yin_yang": True,
            "vertebras": True, "vertebras_name": "Vertebrae", "teeth": True, "doshas": True,
            "lifestyle": True, "enneagram": True, "biorthytms": True, "products": True,
            "products2": True, "report": True, "diagram": True, "neurodynamic": True,
            "analysis_balance": True, "show_finger_device_info": True,
        },
        # The tracker page and the capture settings' video recording.
        "addons": {"tracker": True, "record_video": True},
        "database": {"can_edit": True, "can_edit_environment": True},
        "urls": dict(pages.urls(base_url, language), site=base_url + "/",
                     site_name="local web service", update=base_url + "/update/lumivex"),
    }


@rpc_method("user_getInfo")
def user_get_info(service, account, params):
    # The lists of the account follow the interface language of its latest login.
    service.collations.remember(account["login"], params.get("lang"))
    functions = json.loads(account["functions"]) if account["functions"] \
        else default_functions(service.base_url, service.collations.language(account["login"]))
    return {
        "errorcode": ERR_OK,
        "fname": account["fname"] or "",
        "lname": account["lname"] or "",
        "sex": account["sex"] or 0,
        "birthday": account["birthday"] or "",
        "account": account["account"] or "",
        "sentexpcount": account["sentexpcount"] or 0,
        "functions": functions,
        "data_res_versions": service.store.data_versions(),
    }
